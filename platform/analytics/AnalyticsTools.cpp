/*
 * Prepares event parameters for delivery: texts over a limit are split, single values are turned
 * into text or read from JSON, and whole sets are copied into the SDK form. Lengths count
 * characters, not bytes, while the cutting itself is left to AnalyticsManager::TrimString. The
 * functions keep no state between calls, and ValidateParametersLength alone changes the set it is
 * given.
 */
#include "platform/analytics/AnalyticsTools.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Analytics::Tools {

// Counts the bytes that are not UTF-8 continuation bytes, which have 10 as their top bits: "é" is
// C3 A9, where A9 & C0 gives 80 and is skipped, so the result is 1.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::string LeadingCharacters(std::string_view text, std::size_t count) {
    const auto pieces = AnalyticsManager::TrimString(text, count);
    // front() needs at least one piece, so a result without pieces becomes an empty text.
    return pieces.empty() ? std::string() : pieces.front();
}

void ValidateParametersLength(EventParameters& parameters, std::size_t maxLength) {
    // The names are gathered first because the second loop erases and inserts, which must not
    // happen while the set is being iterated.
    std::vector<std::string> tooLong;
    for (const auto& [name, value] : parameters)
        if (const auto* text = std::get_if<std::string>(&value); text && CharacterCount(*text) > maxLength)
            tooLong.push_back(name);
    for (const std::string& name : tooLong) {
        // A copy, since erase destroys the stored text before it is cut.
        const std::string text = std::get<std::string>(parameters.at(name));
        parameters.erase(name);
        const auto pieces = AnalyticsManager::TrimString(text, maxLength);
        // With maxLength 100, a 250-character "url" becomes url_0 and url_1 of 100 characters and
        // url_2 of 50; a parameter that already has such a name is overwritten.
        for (std::size_t index = 0; index < pieces.size(); ++index)
            parameters.insert_or_assign(name + "_" + std::to_string(index), pieces[index]);
    }
}

std::string ToInvariantText(const ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else
                return engine::FormatNumber(held);
        },
        value);
}

std::optional<ParameterValue> ScalarParameterValue(const engine::json::Document& value) {
    if (value.is_null())
        return ParameterValue(std::monostate{});
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    // Whole numbers are tested before numbers in general, so 9007199254740993 stays exact; as a
    // double it would become 9007199254740992.
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number())
        return value.get<double>();
    return std::nullopt;
}

sdks::EventParameters ToSdkParameters(const EventParameters& parameters) {
    sdks::EventParameters converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        converted.emplace_back(name, value);
    return converted;
}

}  // namespace Orvanta::Analytics::Tools
