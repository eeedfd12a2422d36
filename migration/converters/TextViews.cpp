/*
 * Reads numbers and flags out of optional texts without throwing: each view with a plain result is
 * its optional counterpart plus a fallback, so absent and unreadable texts look the same to the
 * caller.
 */
#include "migration/converters/TextViews.h"

#include "engine/json/Scalars.h"
#include "engine/text/NumberParse.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Serialization {

std::int32_t WholeNumber(const Text& text, std::int32_t fallback) {
    return OptionalWholeNumber(text).value_or(fallback);
}

std::optional<std::int32_t> OptionalWholeNumber(const Text& text) {
    return text ? engine::ParseInt32(*text) : std::nullopt;
}

std::optional<std::int64_t> LongNumber(const Text& text) {
    return text ? engine::ParseInt64(*text) : std::nullopt;
}

bool Flag(const Text& text) {
    return OptionalFlag(text).value_or(false);
}

// Keeps three outcomes apart: " TRUE " gives true, "False" gives false, and "1" or an absent text
// gives nothing, which Flag then turns into false.
std::optional<bool> OptionalFlag(const Text& text) {
    if (!text)
        return std::nullopt;
    const std::string_view word = Trim(*text);
    if (engine::json::detail::EqualsIgnoringCase(word, "true"))
        return true;
    if (engine::json::detail::EqualsIgnoringCase(word, "false"))
        return false;
    return std::nullopt;
}

}  // namespace Client::Scripts::React::Serialization
