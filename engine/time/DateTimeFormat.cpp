// Invariant-culture formatting and exact parsing of DateTime values.
#include <array>
#include <charconv>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// Indexed by the DayOfWeek value, so Sunday must stay first.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// One element of a pattern: a run of one specifier letter, or literal text.
struct Token {
    char letter = 0;  // 0 for literal text
    // Length of the letter run, which selects padding, a short or full name, or the number of
    // digits; it stays 0 for literal text.
    int count = 0;
    std::string literal;
};

struct Pattern {
    std::vector<Token> tokens;
    // Only ParseExact reads this. ToString uses the tokens alone and prints the Z as ordinary
    // text.
    bool utc = false;  // the "u" pattern, whose trailing Z marks UTC
};

bool IsSpecifier(char c) {
    switch (c) {
        case 'y':
        case 'M':
        case 'd':
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 'f':
        case 'F':
        case 't':
            return true;
        default:
            return false;
    }
}

// Adjacent literal pieces merge into one token: in "yyyy-'W'MM" the dash and the quoted W become
// "-W", which ParseExact then compares in one step.
void AppendLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().letter != 0)
        tokens.push_back({});
    tokens.back().literal += text;
}

// Splits a pattern into field and literal tokens from left to right, each branch moving i past
// what it used. ToString and ParseExact both work from this list, so a pattern means the same in
// both.
std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (IsSpecifier(c)) {
            std::size_t end = i;
            // A field takes the whole run of its letter, so "yyyyMMdd" gives three tokens without
            // separators.
            while (end < format.size() && format[end] == c)
                ++end;
            const int count = static_cast<int>(end - i);
            // A tick is 10^-7 s, so an eighth digit could hold nothing, and the seven-digit
            // scaling in AppendFraction and ReadField depends on this limit.
            if ((c == 'f' || c == 'F') && count > 7)
                throw ArgumentError("At most seven fraction digits");
            tokens.push_back({c, count, {}});
            i = end;
        } else if (c == '\'' || c == '"') {
            // Only the same quote character closes the text, so the other kind, and a backslash,
            // are plain characters inside it.
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos)
                throw ArgumentError("Unterminated quote in date pattern");
            AppendLiteral(tokens, format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size())
                throw ArgumentError("Date pattern ends with an escape");
            AppendLiteral(tokens, format.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            ++i;  // makes the next letter a custom specifier even when it stands alone
        } else if (c == 'g' || c == 'K' || c == 'z') {
            // Refused outright, because falling through would print the letter as if it were
            // literal text.
            throw ArgumentError(std::string("Unsupported date specifier '") + c + "'");
        } else {
            // Works byte by byte; the bytes of a multi-byte UTF-8 character join again in the same
            // literal token.
            AppendLiteral(tokens,
                          format.substr(i, 1));  // includes ':' and '/', whose invariant forms are themselves
            ++i;
        }
    }
    return tokens;
}

Pattern Compile(std::string_view format) {
    if (format.empty())
        throw ArgumentError("Empty date pattern");
    // A lone character always names a standard format. To use one specifier by itself, write "%d":
    // its length of 2 skips this switch, and Tokenize drops the percent sign.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd':
                return {Tokenize("MM/dd/yyyy")};
            case 'G':
                return {Tokenize("MM/dd/yyyy HH:mm:ss")};
            case 's':
                return {Tokenize("yyyy'-'MM'-'dd'T'HH':'mm':'ss")};
            case 't':
                return {Tokenize("HH:mm")};
            case 'T':
                return {Tokenize("HH:mm:ss")};
            case 'u':
                return {Tokenize("yyyy'-'MM'-'dd HH':'mm':'ss'Z'"), true};
            default:
                throw ArgumentError("Unsupported standard date format \"" + std::string(format) + "\"");
        }
    }
    return {Tokenize(format)};
}

// Pads with zeros but never cuts: 7 with two digits gives "07", and 2024 with two digits stays
// "2024".
void AppendNumber(std::string& out, long long value, int minimumDigits) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    // Without the max, a number longer than the minimum would turn a negative count into a huge
    // unsigned one.
    out.append(static_cast<std::size_t>(std::max(0, minimumDigits - length)), '0');
    out.append(digits, end);
}

void AppendFraction(std::string& out, std::int64_t ticks, const Token& token) {
    // Scales seven-digit ticks down to the digits asked for: with fff the divisor is 10^4, so
    // 1234567 prints as 123. Further digits are dropped, not rounded.
    std::int64_t divisor = 1;
    for (int i = token.count; i < 7; ++i)
        divisor *= 10;
    std::string digits;
    AppendNumber(digits, ticks % TimeSpan::TicksPerSecond / divisor, token.count);
    if (token.letter == 'F') {
        // If all digits are zero, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole string is erased.
        digits.erase(digits.find_last_not_of('0') + 1);
        // With an empty fraction the point before it goes too, so "ss.FFF" prints "05" and not
        // "05.".
        if (digits.empty() && !out.empty() && out.back() == '.')
            out.pop_back();
    }
    out += digits;
}

void AppendField(std::string& out, const DateTime& value, const Token& token) {
    const int n = token.count;
    switch (token.letter) {
        case 'y': {
            const int year = value.Year();
            // For 2005, y gives "5" and yy gives "05"; longer runs print the full year, padded to
            // the run length.
            if (n <= 2)
                AppendNumber(out, year % 100, n);
            else
                AppendNumber(out, year, n);
            break;
        }
        case 'M':
            if (n <= 2)
                AppendNumber(out, value.Month(), n);
            else
                out += std::string(MonthNames[value.Month() - 1]).substr(0, n == 3 ? 3 : std::string::npos);
            break;
        case 'd':
            if (n <= 2)
                AppendNumber(out, value.Day(), n);
            else
                out += std::string(DayNames[static_cast<int>(value.DayOfWeek())])
                           .substr(0, n == 3 ? 3 : std::string::npos);
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1. Runs longer than two letters
            // count as two.
            AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2));
            break;
        case 'H':
            AppendNumber(out, value.Hour(), std::min(n, 2));
            break;
        case 'm':
            AppendNumber(out, value.Minute(), std::min(n, 2));
            break;
        case 's':
            AppendNumber(out, value.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F':
            AppendFraction(out, value.Ticks(), token);
            break;
        case 't':
            out += std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
            break;
    }
}

// Reads between minDigits and maxDigits decimal digits at `pos`.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
    int value = 0;
    int read = 0;
    while (read < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++read;
    }
    // pos may already have moved when this fails; callers give up on the whole text, so it is not
    // restored.
    if (read < minDigits)
        return std::nullopt;
    return value;
}

// -1 marks a date part, 12-hour value or AM/PM mark the text did not give, which Build must tell
// apart from a real 0. The other time parts need no mark, since a missing one means zero.
struct ParsedFields {
    int year = -1, month = -1, day = -1;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    int hour12 = -1;
    int meridiem = -1;  // 0 AM, 1 PM
};

bool ReadField(std::string_view text, std::size_t& pos, const Token& token, ParsedFields& fields) {
    const int n = token.count;
    // A single letter reads one or two digits, so "d" accepts both 5 and 12. A longer run reads
    // exactly its own length, so "dd" needs 05.
    const int minDigits = n == 1 ? 1 : n;
    const int maxDigits = n == 1 ? 2 : n;
    std::optional<int> number;
    switch (token.letter) {
        case 'y':
            if (!(number = ReadDigits(text, pos, minDigits, maxDigits)))
                return false;
            // Two-digit years fall in 1950..2049.
            fields.year = n <= 2 ? (*number < 50 ? 2000 + *number : 1900 + *number) : *number;
            return true;
        case 'M':
        case 'd':
            // Throws instead of returning false because the pattern is at fault here, not the
            // text.
            if (n > 2)
                throw ArgumentError("Month and day names cannot be parsed");
            if (!(number = ReadDigits(text, pos, minDigits, maxDigits)))
                return false;
            (token.letter == 'M' ? fields.month : fields.day) = *number;
            return true;
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            if (!(number = ReadDigits(text, pos, std::min(minDigits, 2), 2)))
                return false;
            int& target = token.letter == 'h'   ? fields.hour12
                          : token.letter == 'H' ? fields.hour
                          : token.letter == 'm' ? fields.minute
                                                : fields.second;
            target = *number;
            return true;
        }
        case 'f':
        case 'F': {
            const std::size_t start = pos;
            // 'f' needs exactly n digits, while 'F' takes from none up to n, matching the zeros it
            // drops when formatting.
            if (!ReadDigits(text, pos, token.letter == 'f' ? n : 0, n))
                return false;
            std::string digits(text.substr(start, pos - start));
            // Padding on the right turns the digits into ticks: "5" becomes "5000000", half a
            // second. It also gives stoll a number to read when 'F' matched no digits.
            digits.resize(7, '0');
            fields.fractionTicks = std::stoll(digits);
            return true;
        }
        case 't': {
            const std::size_t length = n == 1 ? 1 : 2;
            // The comparison is case-sensitive, so "pm" does not match. pos never passes the end
            // of the text, so substr cannot throw; a short remainder simply differs.
            const std::string_view word = text.substr(pos, length);
            if (word == std::string_view("AM").substr(0, length))
                fields.meridiem = 0;
            else if (word == std::string_view("PM").substr(0, length))
                fields.meridiem = 1;
            else
                return false;
            pos += length;
            return true;
        }
    }
    return false;
}

// Turns the collected fields into a date: the 12-hour clock is resolved first, then missing date
// parts are filled in, and only then are the ranges checked, so defaults pass the same test as
// parsed values.
std::optional<DateTime> Build(ParsedFields fields, DateTimeKind kind) {
    if (fields.hour12 >= 0) {
        if (fields.hour12 < 1 || fields.hour12 > 12)
            return std::nullopt;
        // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 3 PM becomes 15. Without a
        // mark the hour counts as morning.
        fields.hour = fields.hour12 % 12 + (fields.meridiem == 1 ? 12 : 0);
    } else if (fields.meridiem == 1 && fields.hour < 12) {
        // Covers a 24-hour field used with a PM mark: 03 PM becomes 15, while 15 PM stays 15.
        fields.hour += 12;
    }
    // A pattern without a date means today; one without a year means this year.
    if (fields.year < 0 && fields.month < 0 && fields.day < 0) {
        // The result then depends on the current wall clock and its zone, not on the text alone.
        const DateTime today = DateTime::Today();
        // The list follows the member order of ParsedFields. hour12 and meridiem fall back to -1,
        // which loses nothing as they are already folded into the hour.
        fields = {today.Year(),  today.Month(), today.Day(),         fields.hour,
                  fields.minute, fields.second, fields.fractionTicks};
    }
    if (fields.year < 0)
        fields.year = DateTime::Now().Year();
    // A missing month or day becomes the first, so "2024" read with "yyyy" is 2024-01-01.
    if (fields.month < 0)
        fields.month = 1;
    if (fields.day < 0)
        fields.day = 1;
    // Year and month are tested before DaysInMonth, which would throw on bad values where this
    // must return nullopt. Fields hold digits only, so the time parts need no lower bound.
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DateTime::DaysInMonth(fields.year, fields.month) || fields.hour > 23 ||
        fields.minute > 59 || fields.second > 59) {
        return std::nullopt;
    }
    const DateTime date(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second,
                        kind);
    // The fraction is added as ticks because the constructors go no finer than milliseconds. It is
    // less than a second, so it cannot pass MaxTicks.
    return date.AddTicks(fields.fractionTicks);
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    // Binding the loop to a member of the returned Pattern keeps that temporary alive until the
    // loop ends; reaching the tokens through a function returning a reference would not.
    for (const Token& token : Compile(format).tokens) {
        if (token.letter == 0)
            out += token.literal;
        else
            AppendField(out, *this, token);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Compiled before the text is looked at, so a malformed pattern throws whatever the text is.
    const Pattern pattern = Compile(format);
    ParsedFields fields;
    std::size_t pos = 0;
    for (const Token& token : pattern.tokens) {
        if (token.letter == 0) {
            // A text that ends early gives a shorter piece here, which differs from the literal
            // and fails the parse.
            if (text.substr(pos, token.literal.size()) != token.literal)
                return std::nullopt;
            pos += token.literal.size();
        } else if (!ReadField(text, pos, token, fields)) {
            return std::nullopt;
        }
    }
    // Text left over after the last token, such as a trailing space, is a mismatch too.
    if (pos != text.size())
        return std::nullopt;
    return Build(fields, pattern.utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine
