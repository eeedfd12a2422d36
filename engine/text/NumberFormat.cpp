/*
 * Turns integers and floating-point values into text by way of decimal digits, so that rounding,
 * grouping and signs work on characters. A format shaped like a letter with an optional precision
 * is standard; other shapes are read as a custom digit pattern. The value becomes a Decimal by a
 * conversion chosen for the format: shortest digits for the default form, a long expansion for
 * fixed decimals, limited significant digits for custom patterns. Round then cuts the digits, and
 * IntegerDigits and FractionDigits split them around the point for assembly. No state is kept
 * between calls.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

// A number as decimal digits: value = 0.<digits> × 10^scale, with neither leading nor trailing zeros in
// `digits`, which is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// Strips the zeros that the conversions and Round leave behind. Zero ends as empty digits with
// scale 0, the shape that IsZero and FractionDigits count on.
void Normalize(Decimal& number) {
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    // Each leading zero removed lowers the scale by one: "0125" with scale 1 becomes "125" with
    // scale 0, still 0.125. Trailing zeros have no effect on the scale.
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Reads "d.ddde±x" (printf's or to_chars' scientific form) into a Decimal.
Decimal FromScientific(bool negative, std::string_view text) {
    Decimal number{negative, {}, 0};
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.')
            number.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus, which the scientific form writes before
    // exponents of zero and up.
    if (!exponentText.empty() && exponentText[0] == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before its point and Decimal has none: "1.25e+03" gives digits "125"
    // and scale 4, which is 0.125 × 10^4 = 1250.
    number.scale = exponent + 1;
    Normalize(number);
    return number;
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal number{negative, std::to_string(magnitude), 0};
    // Taken before the zeros are stripped: 1200 has scale 4 and keeps it when its digits shrink to
    // "12".
    number.scale = static_cast<int>(number.digits.size());
    Normalize(number);
    return number;
}

// The first `significant` digits of |value|, correctly rounded.
Decimal FromSignificant(double value, int significant) {
    char text[64];
    // The e conversion writes one digit ahead of the point, so its precision is one less than the
    // digits wanted.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    return FromScientific(std::signbit(value), text);
}

// The shortest digits that read back as the same value.
template <class Float>
Decimal FromShortest(Float value) {
    char text[64];
    // The type of the value picks the overload: 0.1f needs only the digit 1 as a float, but many
    // more if it were widened to double first.
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
    return FromScientific(std::signbit(value), std::string_view(text, static_cast<std::size_t>(end - text)));
}

// The exact decimal expansion of |value| down to far enough below `decimals` places that rounding there to
// the nearest, halves away from zero, is decided correctly.
Decimal FromExact(double value, int decimals) {
    const int precision = 2 * decimals + 25;
    // The largest double has 309 digits before the point, so 330 extra characters hold them, the
    // point and the terminator.
    std::vector<char> text(static_cast<std::size_t>(precision) + 330);
    const int length = std::snprintf(text.data(), text.size(), "%.*f", precision, std::fabs(value));
    const std::string_view expansion(text.data(), static_cast<std::size_t>(length));
    const std::size_t point = expansion.find('.');
    Decimal number{std::signbit(value), std::string(expansion.substr(0, point)), static_cast<int>(point)};
    number.digits += expansion.substr(point + 1);
    Normalize(number);
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero.
void Round(Decimal& number, int keep) {
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    // The value is then below a tenth of the last kept place, so it rounds to zero: 0.004 to one
    // decimal has scale -2 and keep -1.
    if (keep < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    // The first dropped digit decides alone, since 5 there already means a half or more.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through the nines: "5995" cut to three digits turns "599" into
        // "600".
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9')
            number.digits[static_cast<std::size_t>(i--)] = '0';
        // All kept digits were nines, or none were kept. For 9.999 to one decimal, "99" becomes
        // "00", then "100" with scale 2, which is 10.
        if (i < 0) {
            number.digits.insert(0, "1");
            ++number.scale;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
        }
    }
    Normalize(number);
}

void RoundToDecimals(Decimal& number, int decimals) {
    if (!number.IsZero())
        Round(number, number.scale + decimals);
}

// Empty for values below one, which leaves each caller to decide whether a zero is shown. Stripped
// zeros are put back: "15" with scale 4 gives "1500".
std::string IntegerDigits(const Decimal& number) {
    if (number.scale <= 0)
        return {};
    std::string digits = number.digits.substr(0, static_cast<std::size_t>(number.scale));
    digits.resize(static_cast<std::size_t>(number.scale), '0');
    return digits;
}

// A negative scale stands for zeros right after the point: "5" with scale -2 gives "005".
std::string FractionDigits(const Decimal& number) {
    if (number.scale >= static_cast<int>(number.digits.size()))
        return {};
    std::string digits(static_cast<std::size_t>(std::max(0, -number.scale)), '0');
    return digits + number.digits.substr(static_cast<std::size_t>(std::max(0, number.scale)));
}

// A comma goes in where a multiple of three digits remains: 1234567 gets one with six left and one
// with three left. The input must have no sign, as "-123" would become "-,123".
std::string Grouped(const std::string& digits) {
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result.push_back(',');
        result.push_back(digits[i]);
    }
    return result;
}

// Callers that round do so before asking for the sign, so -0.001 with one decimal reads "0.0" and
// not "-0.0".
std::string Sign(const Decimal& number) {
    return number.negative && !number.IsZero() ? "-" : "";
}

[[noreturn]] void Unsupported(std::string_view format) {
    throw ArgumentError("Unsupported number format \"" + std::string(format) + "\"");
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
    RoundToDecimals(number, decimals);
    std::string integer = IntegerDigits(number);
    if (integer.empty())
        integer = "0";
    std::string fraction = FractionDigits(number);
    // Rounding left at most this many digits, so the call only restores zeros: 60 with one decimal
    // gets its "0" here.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return Sign(number) + (grouped ? Grouped(integer) : integer) + (decimals > 0 ? "." + fraction : "");
}

std::string General(const Decimal& number, int digitsBeforeScientific) {
    if (number.IsZero())
        return "0";
    const int count = static_cast<int>(number.digits.size());
    // With a limit of 15, 1e14 has scale 15 and stays plain, while 1e15 has 16 and reads "1E+15".
    // The count in the maximum keeps longer integers plain when all their digits are significant.
    // At the low end 0.0001 has scale -3 and stays plain, 0.00001 has -4 and reads "1E-05".
    if (number.scale > std::max(count, digitsBeforeScientific) || number.scale < -3) {
        const int exponent = number.scale - 1;
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        const std::string rest = number.digits.substr(1);
        return Sign(number) + number.digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) + exponentText;
    }
    const std::string integer = IntegerDigits(number);
    const std::string fraction = FractionDigits(number);
    return Sign(number) + (integer.empty() ? "0" : integer) + (fraction.empty() ? "" : "." + fraction);
}

// The letter is stored in upper case. A precision of 0 is not the same as none: "F0" has no
// decimals, "F" has two.
struct StandardFormat {
    char letter;
    int precision;  // -1 when not given
};

// No value sends the caller on to the custom pattern. An unknown letter still counts as standard
// here, so "X" is rejected later instead of being printed as literal text.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty())
        return StandardFormat{'G', -1};
    const char letter = format[0];
    // Ten characters leave at most nine digits, so the precision built below cannot overflow an
    // int.
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 10)
        return std::nullopt;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            precision = precision * 10 + (c - '0');
        }
    }
    // Clearing this bit turns an ASCII letter into upper case, so "f2" and "F2" mean the same.
    return StandardFormat{static_cast<char>(letter & ~0x20), precision};
}

// A custom format: literal prefix, digit places, literal suffix.
struct CustomFormat {
    std::string prefix;
    std::string suffix;
    // Stays false for a pattern of literals alone, and then no digits are written.
    bool hasNumber = false;
    int integerPlaces = 0;
    // Places from the leftmost '0' to the point, which zeros fill when the number is shorter: 1
    // for "#,##0", 3 for "0##".
    int integerMinimum = 0;
    int fractionPlaces = 0;
    // The position of the last '0' after the point: "0.0#" has a minimum of 1 and 2 places.
    int fractionMinimum = 0;
    bool grouping = false;
    int thousandsDivisions = 0;
};

// Goes through the pattern once, from prefix to number to suffix, and never back: a digit place or
// point after a suffix has begun throws, as in "00-00".
CustomFormat ParseCustom(std::string_view format) {
    enum class Part { Prefix, Number, Suffix } part = Part::Prefix;
    CustomFormat custom;
    bool afterPoint = false;
    int firstZero = -1;
    // The meaning of a comma depends on what follows, so commas wait here. A digit place turns
    // them into grouping; a point, a literal or the end makes each one a division by 1000.
    int pendingCommas = 0;
    auto appendLiteral = [&](std::string_view text) {
        if (part == Part::Prefix) {
            custom.prefix += text;
            return;
        }
        if (part == Part::Number && !afterPoint)
            custom.thousandsDivisions += std::exchange(pendingCommas, 0);
        part = Part::Suffix;
        custom.suffix += text;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (part == Part::Suffix)
                    Unsupported(format);
                part = Part::Number;
                custom.hasNumber = true;
                if (afterPoint) {
                    ++custom.fractionPlaces;
                    if (c == '0')
                        custom.fractionMinimum = custom.fractionPlaces;
                } else {
                    if (std::exchange(pendingCommas, 0) > 0)
                        custom.grouping = true;
                    if (c == '0' && firstZero < 0)
                        firstZero = custom.integerPlaces;
                    ++custom.integerPlaces;
                }
                break;
            case '.':
                if (part == Part::Suffix)
                    Unsupported(format);
                part = Part::Number;
                custom.hasNumber = true;
                if (!afterPoint)
                    custom.thousandsDivisions += std::exchange(pendingCommas, 0);
                afterPoint = true;
                break;
            case ',':
                // Commas before the first integer place, after the point or in the suffix are
                // dropped without effect.
                if (part == Part::Number && !afterPoint && custom.integerPlaces > 0)
                    ++pendingCommas;
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos)
                    Unsupported(format);
                appendLiteral(format.substr(i + 1, close - i - 1));
                // The loop's own increment then steps past the closing quote.
                i = close;
                break;
            }
            case '\\':
                if (i + 1 >= format.size())
                    Unsupported(format);
                appendLiteral(format.substr(++i, 1));
                break;
            case ';':
            case '%':
                Unsupported(format);
            case 'E':
            case 'e':
                // Only an E that would start an exponent is refused; otherwise it is plain literal
                // text.
                if (i + 1 < format.size() &&
                    (format[i + 1] == '0' || format[i + 1] == '+' || format[i + 1] == '-')) {
                    Unsupported(format);
                }
                appendLiteral(format.substr(i, 1));
                break;
            default:
                appendLiteral(format.substr(i, 1));
        }
    }
    // Covers a pattern that ends in commas: "0,," divides by a million.
    if (!afterPoint)
        custom.thousandsDivisions += pendingCommas;
    custom.integerMinimum = firstZero < 0 ? 0 : custom.integerPlaces - firstZero;
    return custom;
}

std::string Custom(Decimal number, std::string_view format) {
    const CustomFormat custom = ParseCustom(format);
    // Dividing by 1000 moves the point three places, before rounding: 1234567 in "0,,.0M" goes
    // from scale 7 to 1 and reads "1.2M". Zero must keep scale 0, or FractionDigits would return
    // zeros and "0,K" would read "0.000K".
    if (!number.IsZero())
        number.scale -= 3 * custom.thousandsDivisions;
    RoundToDecimals(number, custom.fractionPlaces);
    std::string digits;
    if (custom.hasNumber) {
        std::string integer = IntegerDigits(number);
        if (static_cast<int>(integer.size()) < custom.integerMinimum) {
            integer.insert(0, static_cast<std::size_t>(custom.integerMinimum) - integer.size(), '0');
        }
        std::string fraction = FractionDigits(number);
        if (static_cast<int>(fraction.size()) < custom.fractionMinimum) {
            fraction.resize(static_cast<std::size_t>(custom.fractionMinimum), '0');
        }
        // Grouping comes after the padding so that added zeros are counted too: 5 in "0,000" reads
        // "0,005".
        digits = (custom.grouping ? Grouped(integer) : integer) + (fraction.empty() ? "" : "." + fraction);
    }
    // The sign goes ahead of the literal prefix: -5 in "$0" reads "-$5".
    return Sign(number) + custom.prefix + digits + custom.suffix;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

template <class Float>
std::string FormatFloating(Float value, std::string_view format, int customDigits,
                           int digitsBeforeScientific) {
    // Done before the format is read, so a format that would otherwise throw still yields text
    // here. The conversions below need a finite value.
    if (auto text = NonFinite(value))
        return *text;
    const auto standard = ParseStandard(format);
    if (!standard)
        return Custom(FromSignificant(value, customDigits), format);
    const int decimals = standard->precision < 0 ? 2 : standard->precision;
    switch (standard->letter) {
        case 'G':
            if (standard->precision >= 0)
                Unsupported(format);
            return General(FromShortest(value), digitsBeforeScientific);
        case 'F':
            return Fixed(FromExact(value, decimals), decimals, false);
        case 'N':
            return Fixed(FromExact(value, decimals), decimals, true);
        default:
            Unsupported(format);
    }
}

}  // namespace

namespace detail {

// The sign comes apart from the magnitude because that of INT64_MIN does not fit a signed 64-bit
// integer.
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
    const Decimal number = FromInteger(negative, magnitude);
    const auto standard = ParseStandard(format);
    if (!standard)
        return Custom(number, format);
    const int precision = standard->precision;
    switch (standard->letter) {
        case 'G':
            if (precision >= 0)
                Unsupported(format);
            // Written from the magnitude, since the Decimal has lost its trailing zeros.
            return Sign(number) + std::to_string(magnitude);
        case 'D': {
            std::string digits = std::to_string(magnitude);
            if (static_cast<int>(digits.size()) < precision)
                digits.insert(0, precision - digits.size(), '0');
            return Sign(number) + digits;
        }
        case 'F':
            return Fixed(number, precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(number, precision < 0 ? 2 : precision, true);
        default:
            Unsupported(format);
    }
}

}  // namespace detail

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, format, 15, 15);
}

// Seven digits hide the float's binary error: 0.15f is slightly above 0.15, but is rounded as
// exactly 0.15 in custom patterns.
std::string FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, format, 7, 7);
}

}  // namespace engine
