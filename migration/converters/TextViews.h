#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "migration/converters/LegacyJson.h"
#include "migration/converters/LegacyValueConverter.h"

namespace Client::Scripts::React::Serialization {

// Typed views over the previous edition's text members, which hold numbers, flags and whole JSON texts as
// text. Only the JSON-text views can fail.

// The text as a decimal 32-bit integer (a sign and blanks around allowed); the fallback when it is absent or
// no such number (a quoted number included).
std::int32_t WholeNumber(const Text& text, std::int32_t fallback = 0);
std::optional<std::int32_t> OptionalWholeNumber(const Text& text);
// The same for 64 bits.
std::optional<std::int64_t> LongNumber(const Text& text);
// true or false in any letter case, blanks around allowed; anything else false, or absent.
bool Flag(const Text& text);
std::optional<bool> OptionalFlag(const Text& text);

// JSON text read into T: absent for absent or empty text or the text null; MigrationError naming the source
// when the text is malformed or holds the wrong kinds.
template <class T>
std::optional<T> JsonText(const Text& text, Source source) {
    return Deserialize<std::optional<T>>(text, source);
}
// The value's compact JSON text, "null" when absent.
template <class T>
std::string ToJsonText(const std::optional<T>& value) {
    Json out;
    LegacyValueConverter::Write(out, value);
    return engine::json::Dump(out);
}

// The JSON text given to a text constructor under key, read into T (T's absent value for absent or empty
// text). Malformed text or wrong kinds throw engine::json::JsonError naming the key, which fails the read of
// the record.
template <class T>
T ParseArgument(const Text& text, std::string_view key) {
    if (!text || text->empty())
        return T{};
    try {
        return ParseText<T>(*text);
    } catch (const engine::json::JsonError& error) {
        throw error.WithValue(engine::json::Dump(Json(*text))).InMember(key);
    } catch (const nlohmann::json::exception& error) {
        throw engine::json::JsonError(error.what(), "", engine::json::Dump(Json(*text))).InMember(key);
    }
}

}  // namespace Client::Scripts::React::Serialization
