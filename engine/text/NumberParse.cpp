/*
 * Reads integers and floating-point numbers from text under a set of style flags. Scan does the
 * syntax for both kinds: it consumes the whole text or fails, and returns a sign, digits and a
 * power of ten. ParseInteger and ParseFloating then rebuild a plain text from those parts and
 * leave the conversion and range check to from_chars. Failure is reported as an empty optional,
 * and the public functions only choose the type.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

bool Allows(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart: value = ±0.<digits> × 10^scale, digits without separators.
struct ParsedNumber {
    bool negative = false;
    std::string digits;
    long long scale = 0;
};

std::optional<ParsedNumber> Scan(std::string_view text, NumberStyles styles) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (Allows(styles, NumberStyles::AllowLeadingWhite)) {
        while (i < n && IsWhite(text[i]))
            ++i;
    }
    ParsedNumber number;
    if (Allows(styles, NumberStyles::AllowLeadingSign) && i < n && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i++] == '-';
    }
    bool anyDigit = false;
    while (i < n) {
        if (IsDigit(text[i])) {
            number.digits.push_back(text[i]);
            // Counts integer digits only, so the scale marks where the point stands; digits after
            // the point are added without changing it.
            ++number.scale;
            // A separator needs a digit before it, but group sizes are not checked: "1,,2,3" reads
            // as 123 and ",1" fails.
            anyDigit = true;
        } else if (!(text[i] == ',' && anyDigit && Allows(styles, NumberStyles::AllowThousands))) {
            break;
        }
        ++i;
    }
    if (i < n && text[i] == '.' && Allows(styles, NumberStyles::AllowDecimalPoint)) {
        ++i;
        while (i < n && IsDigit(text[i])) {
            number.digits.push_back(text[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E') && Allows(styles, NumberStyles::AllowExponent)) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        // An exponent mark without digits makes the whole text invalid, as in "1e".
        if (j >= n || !IsDigit(text[j]))
            return std::nullopt;
        long long exponent = 0;
        for (; j < n && IsDigit(text[j]); ++j) {
            // Stops growing once it reaches a billion, so a long exponent cannot overflow, while
            // its remaining digits are still consumed.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[j] - '0');
        }
        number.scale += negativeExponent ? -exponent : exponent;
        i = j;
    }
    if (Allows(styles, NumberStyles::AllowTrailingWhite)) {
        while (i < n && IsWhite(text[i]))
            ++i;
    }
    if (i != n)
        return std::nullopt;
    // Leading zeros carry no value.
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return ParsedNumber{number.negative, {}, 0};
    number.digits.erase(0, first);
    // "007" goes from scale 3 to "7" with scale 1, and ".05" from scale 0 to "5" with scale -1.
    number.scale -= static_cast<long long>(first);
    return number;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, NumberStyles styles) {
    const auto number = Scan(text, styles);
    if (!number)
        return std::nullopt;
    if (number->digits.empty())
        return Integer{0};
    // A nonzero number with scale 0 or less is below one, so it is no integer. The upper limit
    // exceeds the 19 digits of an int64 and keeps a huge exponent from asking for a huge string
    // below.
    if (number->scale <= 0 || number->scale > 20)
        return std::nullopt;
    const auto integerLength = static_cast<std::size_t>(number->scale);
    // Digits past the point must all be zero.
    if (number->digits.size() > integerLength &&
        number->digits.find_first_not_of('0', integerLength) != std::string::npos) {
        return std::nullopt;
    }
    std::string integer = number->digits.substr(0, integerLength);
    // Puts back zeros that the exponent implies: "1e3" has the digit "1" and scale 4, giving
    // "1000".
    integer.resize(integerLength, '0');
    // The minus must be there before the conversion, because the lowest value has no positive
    // counterpart in its type.
    if (number->negative)
        integer.insert(0, "-");
    Integer value{};
    const auto [end, error] = std::from_chars(integer.data(), integer.data() + integer.size(), value);
    if (error != std::errc() || end != integer.data() + integer.size())
        return std::nullopt;
    return value;
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text, NumberStyles styles) {
    const auto number = Scan(text, styles);
    if (!number)
        return std::nullopt;
    // Multiplying by the sign also keeps the minus of "-0".
    const Float sign = number->negative ? Float(-1) : Float(1);
    if (number->digits.empty())
        return sign * Float(0);
    const std::string normalized = "0." + number->digits + "e" + std::to_string(number->scale);
    Float value{};
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // The scale tells the two cases apart: "1e400" has scale 401 and becomes infinity, "1e-400"
    // has -399 and becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        value = number->scale > 0 ? std::numeric_limits<Float>::infinity() : Float(0);
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return sign * value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyles styles) {
    return ParseInteger<std::int32_t>(text, styles);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyles styles) {
    return ParseInteger<std::int64_t>(text, styles);
}

std::optional<double> ParseDouble(std::string_view text, NumberStyles styles) {
    return ParseFloating<double>(text, styles);
}

std::optional<float> ParseFloat(std::string_view text, NumberStyles styles) {
    return ParseFloating<float>(text, styles);
}

}  // namespace engine
