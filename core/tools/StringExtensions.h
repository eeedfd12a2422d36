#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/tools/OrderedDictionary.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools::Extensions {

// The colour a text that is no colour reads as.
inline constexpr engine::Color WHITE_COLOR = engine::Color::White();

// Debug lines that stay silent unless the debug log's threshold is lowered (DDebug); the colour is not shown.
void Log(std::string_view value);
void Log(std::string_view value, engine::Color color);
void LogWarning(std::string_view value);
void LogWarning(std::string_view value, engine::Color color);

// An HTML hexadecimal colour ("#" is put in front unless the text starts with it); WHITE_COLOR when the text
// is no colour, the empty text included.
engine::Color ToColor(std::string_view value);
engine::Color32 ToColor32(std::string_view value);

namespace detail {
// The text form of a key or value: texts as they are, numbers and bools as the composite format writes them,
// an empty pointer or optional as nothing.
template <class T>
std::optional<std::string> TextForm(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t>) {
        return std::nullopt;
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? TextForm(*value) : std::nullopt;
    } else if constexpr (std::is_pointer_v<T> && !std::convertible_to<T, std::string_view>) {
        return value ? TextForm(*value) : std::nullopt;
    } else if constexpr (requires {
                             value.get();
                             *value;
                         }) {
        return value ? TextForm(*value) : std::nullopt;
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr)
                return std::nullopt;
        }
        return std::string(std::string_view(value));
    } else {
        return engine::FormatArgument(value).ToString({});
    }
}
}  // namespace detail

// A dictionary written for a log line: "{ " + "key: value" pairs joined by ", " + "}", unquoted, "null" for
// an empty value and nothing for an empty key; "{ }" for an empty dictionary ("{ 1: 10, 2: 20}").
template <class Map>
std::string DictionaryToJsonString(const Map& dictionary) {
    if (dictionary.empty())
        return "{ }";
    std::string text = "{ ";
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        if (!first)
            text += ", ";
        first = false;
        text += detail::TextForm(key).value_or("");
        text += ": ";
        text += detail::TextForm(value).value_or("null");
    }
    return text + "}";
}

// The key's text from the localisation (KeyTranslation), unchanged.
std::string Translate(std::string_view value, bool emptyIfNotFound = false);

// One of "sunday" … "saturday" after trimming white space and lower-casing; anything else throws
// std::out_of_range.
engine::DayOfWeek ParseDayOfWeek(std::string_view value);
std::optional<engine::DayOfWeek> TryParseDayOfWeek(std::string_view value);

// Only the digits and full stops of the text, in order.
std::string CutFloatString(std::string_view value);
// CutFloatString read as a number (thousands separators allowed); 0 when it is none.
float CutFloat(std::string_view value);

// "key-value" pieces separated by ",": "1-2,3-4" gives 1 → 2 and 3 → 4. A piece that is not two numbers
// joined by one "-" is skipped (so negative numbers cannot be read); a repeated key throws
// std::invalid_argument. Values of ToFloatDictionary may have a decimal point, an exponent and groups.
OrderedDictionary<std::int32_t, std::int32_t> ToIntDictionary(std::string_view value);
OrderedDictionary<std::int32_t, float> ToFloatDictionary(std::string_view value);

// The text percent-encoded for an address, each space as "%20" ("a b" gives "a%20b"): letters, digits and
// "-._~" stay, every other byte is escaped.
std::string UrlEscape(std::string_view value);

// 1500 as "1.5k", 2000000 as "2M", numbers below 1000 (negative ones included) grouped: "-5,000,000".
std::string FormatNumber(std::int64_t num);

// Each text followed by the separator, the last one by the postfix: "a,b;". Empty for no texts.
std::string ArrayToString(std::span<const std::string> v, std::string_view separator = ",",
                          std::string_view postfix = ";");

}  // namespace Orvanta::Core::Tools::Extensions
