/*
 * Reads the persist marker from whichever JSON kind holds it and writes it back as text. Read
 * picks the path by kind: objects are converted directly, strings go through FromText, and
 * integers become a version. A failed conversion ends in a default marker, so one bad marker does
 * not cost the rest of the document.
 */
#include "migration/converters/PersistStateConverter.h"

#include <optional>
#include <string>

#include "engine/text/NumberParse.h"
#include "migration/converters/LegacyJson.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Serialization {
namespace {

using Models::SpecialClass::PersistState;

// An absent version leaves the default in place, which lets callers pass on a failed number read
// unchecked.
PersistState Versioned(std::optional<std::int32_t> version) {
    PersistState state;
    if (version)
        state.Version = *version;
    return state;
}

PersistState FromText(std::string text) {
    if (IsBlank(text))
        return {};
    if (Encloses(text, '{', '}') || Encloses(text, '"', '"')) {
        // A lone quote counts as enclosed by quotes, since one character is both first and last;
        // the size check keeps the subtraction from wrapping below zero.
        if (text.size() >= 2 && Encloses(text, '"', '"'))
            text = text.substr(1, text.size() - 2);
        // The optional target tells a parsed null from a marker: both a failed parse and null fall
        // through to the number reading, as does the text 7 once its quotes are gone.
        if (auto parsed = TryParse<std::optional<PersistState>>(text); parsed && *parsed)
            return **parsed;
    }
    return Versioned(engine::ParseInt32(text));
}

}  // namespace

void PersistStateConverter::Read(const Json& in, PersistState& value) {
    if (in.is_object()) {
        value = TryConvert<PersistState>(in).value_or(PersistState{});
    } else if (in.is_string()) {
        value = FromText(in.get<std::string>());
    } else if (in.is_number_integer()) {
        value = Versioned(TryConvert<std::int32_t>(in));
    } else {
        value = PersistState{};
    }
}

void PersistStateConverter::Write(Json& out, const PersistState& value) {
    out = value.ToString();
}

}  // namespace Client::Scripts::React::Serialization
