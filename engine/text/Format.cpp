/*
 * Expands composite format strings such as "{0,-8}" with a list of arguments. FormatComposite
 * walks the string once, copying plain text and reading each item as an index, an optional
 * alignment and an optional format, in that order. ToString turns the chosen argument into text,
 * which is then padded to the width. A malformed string or an index beyond the arguments throws
 * ArgumentError.
 */
#include "engine/text/Format.h"

#include "engine/errors/Errors.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw ArgumentError("Malformed composite format \"" + std::string(format) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal number at `pos`; none when there is no digit.
bool ReadNumber(std::string_view format, std::size_t& pos, int& value) {
    if (pos >= format.size() || !IsDigit(format[pos]))
        return false;
    value = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        // Tested before each digit is added, so value cannot pass 10,000,009 and int does not
        // overflow.
        if (value > 1'000'000)
            Malformed(format);
        value = value * 10 + (format[pos++] - '0');
    }
    return true;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ')
        ++pos;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // A bool or a string ignores the format; the last branch alone uses it.
            if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return FormatNumber(value, format);
        },
        _value);
}

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c == '}') {
            // A closing brace in plain text has to be doubled; a single one is malformed.
            if (pos < format.size() && format[pos] == '}') {
                result.push_back('}');
                ++pos;
                continue;
            }
            Malformed(format);
        }
        if (c != '{') {
            result.push_back(c);
            continue;
        }
        if (pos < format.size() && format[pos] == '{') {
            result.push_back('{');
            ++pos;
            continue;
        }
        int index = 0;
        // The index must follow the brace directly, as spaces are skipped only after it.
        if (!ReadNumber(format, pos, index))
            Malformed(format);
        SkipSpaces(format, pos);
        int alignment = 0;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            // A minus sign aligns left: "{0,-5}" with "ab" gives "ab" and three spaces, while
            // "{0,5}" puts the spaces first.
            const bool left = pos < format.size() && format[pos] == '-';
            if (left)
                ++pos;
            if (!ReadNumber(format, pos, alignment))
                Malformed(format);
            if (left)
                alignment = -alignment;
            SkipSpaces(format, pos);
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            // The item's format ends at the first closing brace, so it cannot contain one, even
            // doubled.
            const std::size_t close = format.find('}', ++pos);
            if (close == std::string_view::npos)
                Malformed(format);
            itemFormat = format.substr(pos, close - pos);
            if (itemFormat.find('{') != std::string_view::npos)
                Malformed(format);
            // Stays on the closing brace, so the check below serves items with and without a
            // format.
            pos = close;
        }
        if (pos >= format.size() || format[pos] != '}')
            Malformed(format);
        ++pos;
        if (static_cast<std::size_t>(index) >= arguments.size()) {
            throw ArgumentError("Composite format \"" + std::string(format) + "\" names argument " +
                                std::to_string(index) + " of " + std::to_string(arguments.size()));
        }
        const std::string text = arguments[static_cast<std::size_t>(index)].ToString(itemFormat);
        const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Width is counted in UTF-16 units and not in UTF-8 bytes, so a two-byte letter such as ж
        // takes one place.
        const std::size_t length = ToUtf16(text).size();
        // Compared first because the unsigned subtraction would wrap; text longer than the width
        // is kept whole.
        const std::string padding(width > length ? width - length : 0, ' ');
        result += alignment < 0 ? text + padding : padding + text;
    }
    return result;
}

}  // namespace engine
