/*
 * Turns loosely typed JSON values into integers and flags by branching on the JSON kind. The two
 * 32-bit integer readers share a helper that gives nothing for unusable input, and the caller
 * picks the fallback. A 32-bit range error passes out to the document read, while the 64-bit
 * reader catches its own.
 */
#include "migration/converters/FlexibleScalarConverters.h"

#include <string>

#include "engine/json/Scalars.h"
#include "engine/text/NumberParse.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Serialization {
namespace {

// An integer number converted to 32 bits: out of range is the error that fails the document.
std::int32_t Int32Number(const Json& in) {
    return engine::json::ReadInteger<std::int32_t>(in);
}

std::optional<std::int32_t> FlexibleInt32(const Json& in) {
    // Unsigned integers count here too, but 4.0 is a float and falls through to nothing.
    if (in.is_number_integer())
        return Int32Number(in);
    // Text out of range gives nothing where the same number would throw.
    if (in.is_string())
        return engine::ParseInt32(in.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

void FlexibleIntConverter::Read(const Json& in, std::int32_t& value) {
    value = FlexibleInt32(in).value_or(0);
}

void FlexibleNullableIntConverter::Read(const Json& in, std::optional<std::int32_t>& value) {
    value = FlexibleInt32(in);
}

void FlexibleNullableIntConverter::Write(Json& out, const std::optional<std::int32_t>& value) {
    out = value ? Json(*value) : Json(nullptr);
}

void FlexibleNullableLongConverter::Read(const Json& in, std::optional<std::int64_t>& value) {
    if (in.is_number_integer()) {
        try {
            value = engine::json::ReadInteger<std::int64_t>(in);
        } catch (const engine::json::JsonError&) {
            // The range error ends here, so 18446744073709551615 becomes absent.
            value.reset();
        }
    } else if (in.is_string()) {
        value = engine::ParseInt64(in.get_ref<const std::string&>());
    } else {
        value.reset();
    }
}

void FlexibleNullableLongConverter::Write(Json& out, const std::optional<std::int64_t>& value) {
    out = value ? Json(*value) : Json(nullptr);
}

void FlexibleBoolConverter::Read(const Json& in, bool& value) {
    if (in.is_boolean()) {
        value = in.get<bool>();
    } else if (in.is_number_integer()) {
        // The range check comes before the comparison, so 2147483648 throws and does not read as
        // true.
        value = Int32Number(in) != 0;
    } else if (in.is_string()) {
        const std::string_view text = Trim(in.get_ref<const std::string&>());
        value = engine::json::detail::EqualsIgnoringCase(text, "true") || text == "1";
    } else {
        value = false;
    }
}

}  // namespace Client::Scripts::React::Serialization
