/*
 * Converts texts to colours, week days, numbers and dictionaries, and formats numbers and lists as
 * text, mostly by preparing the input for an engine parser or formatter. Both dictionary readers
 * share one splitter and one template and differ only in how a value is parsed. Unreadable input
 * usually gives a fallback or is skipped, whereas ParseDayOfWeek throws.
 */
#include "core/tools/StringExtensions.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "core/tools/DDebug.h"
#include "core/tools/KeyTranslation.h"
#include "engine/math/HtmlColor.h"
#include "engine/net/UrlEscape.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/CharacterClass.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

// Keeps empty pieces and returns at least one: "1,,2" gives three pieces and "" gives one empty
// piece. The pieces are views into text, so they must not outlive its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // When no separator is left, end is npos and the length is larger than what remains, so
        // substr takes the whole rest.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        // After a trailing separator start equals the text's size, which find and substr both
        // accept; the next round adds an empty last piece.
        start = end + 1;
    }
}

// parseValue takes the text after the "-" and returns an optional, empty when that text is no
// number.
template <class TValue, class ParseValue>
OrderedDictionary<std::int32_t, TValue> ToNumberDictionary(std::string_view value, ParseValue parseValue) {
    OrderedDictionary<std::int32_t, TValue> dictionary;
    for (std::string_view piece : Split(value, ',')) {
        const auto parts = Split(piece, '-');
        if (parts.size() != 2)
            continue;
        const auto key = engine::ParseInt32(parts[0]);
        const std::optional<TValue> number = parseValue(parts[1]);
        // Both halves are parsed before anything is added, so "x-5" leaves no trace in the
        // dictionary.
        if (key && number)
            dictionary.Add(*key, *number);
    }
    return dictionary;
}

// Works on UTF-16 units because a blank such as U+00A0 is one unit there but two bytes in UTF-8.
// For a text of blanks only, start reaches end and the result is empty.
std::u16string Trimmed(std::u16string text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && engine::IsWhiteSpace(text[start]))
        ++start;
    while (end > start && engine::IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

}  // namespace

void Log(std::string_view value) {
    DDebug::Log(value);
}
void Log(std::string_view value, engine::Color) {
    DDebug::Log(value);
}
void LogWarning(std::string_view value) {
    DDebug::LogWarning(value);
}
void LogWarning(std::string_view value, engine::Color) {
    DDebug::LogWarning(value);
}

engine::Color ToColor(std::string_view value) {
    const std::string text = value.starts_with('#') ? std::string(value) : "#" + std::string(value);
    return engine::TryParseHtmlColor(text).value_or(WHITE_COLOR);
}

engine::Color32 ToColor32(std::string_view value) {
    // The white fallback passes through as well and becomes 255 in all four channels.
    return engine::Color32::FromColor(ToColor(value));
}

std::string Translate(std::string_view value, bool emptyIfNotFound) {
    return KeyTranslation::TranslateKey(value, emptyIfNotFound);
}

engine::DayOfWeek ParseDayOfWeek(std::string_view value) {
    // The index is cast to DayOfWeek, so the order must follow the enumeration, starting with
    // Sunday as 0.
    static constexpr std::array<std::u16string_view, 7> names{
        u"sunday", u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday"};
    const std::u16string name = engine::ToLowerInvariant(Trimmed(engine::ToUtf16(value)));
    for (std::size_t day = 0; day < names.size(); ++day) {
        if (name == names[day])
            return static_cast<engine::DayOfWeek>(day);
    }
    throw std::out_of_range("\"" + std::string(value) + "\" is not the name of a day of the week");
}

std::optional<engine::DayOfWeek> TryParseDayOfWeek(std::string_view value) {
    try {
        // Catches every std::exception, not just the out_of_range for an unknown name.
        return ParseDayOfWeek(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string CutFloatString(std::string_view value) {
    std::string kept;
    for (char c : value) {
        // Comparing single bytes works for UTF-8, since the bytes of a character outside ASCII
        // never fall in the range of digits or the full stop.
        if ((c >= '0' && c <= '9') || c == '.')
            kept += c;
    }
    return kept;
}

float CutFloat(std::string_view value) {
    // The minus sign is already gone, so "-3" reads as 3; "1.2.3" keeps both stops, is no number
    // and gives 0.
    return engine::ParseFloat(CutFloatString(value)).value_or(0.0f);
}

OrderedDictionary<std::int32_t, std::int32_t> ToIntDictionary(std::string_view value) {
    return ToNumberDictionary<std::int32_t>(value,
                                            [](std::string_view part) { return engine::ParseInt32(part); });
}

OrderedDictionary<std::int32_t, float> ToFloatDictionary(std::string_view value) {
    return ToNumberDictionary<float>(value, [](std::string_view part) {
        return engine::ParseFloat(part, engine::NumberStyles::Float | engine::NumberStyles::AllowThousands);
    });
}

// The form escaper with its "+" for a space turned into "%20"; it escapes a "+" of the text itself, so that
// is the percent escaper.
std::string UrlEscape(std::string_view value) {
    return engine::net::EscapeUrlPercent(value);
}

std::string FormatNumber(std::int64_t num) {
    // The unit is chosen before rounding: 999999 stays in thousands and becomes 999.999, written
    // "1000k". The pattern keeps at most one decimal and drops a zero one. Negative numbers fail
    // both comparisons and reach the grouped form.
    if (num >= 1'000'000)
        return engine::FormatNumber(static_cast<double>(num) / 1'000'000, "0.#M");
    if (num >= 1'000)
        return engine::FormatNumber(static_cast<double>(num) / 1'000, "0.#k");
    return engine::FormatNumber(num, "#,0");
}

std::string ArrayToString(std::span<const std::string> v, std::string_view separator,
                          std::string_view postfix) {
    std::string text;
    for (std::size_t i = 0; i < v.size(); ++i) {
        text += v[i];
        // Comparing i + 1 with the size finds the last text; an empty text in the middle still
        // gets its separator.
        text += i + 1 < v.size() ? separator : postfix;
    }
    return text;
}

}  // namespace Orvanta::Core::Tools::Extensions
