#include "engine/net/HttpDate.h"

#include <array>
#include <string>
#include <vector>

#include "engine/net/HttpHeaders.h"

namespace engine::net {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::array<std::string_view, 7> kShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& names) {
    for (auto name : names)
        if (EqualsIgnoringAsciiCase(word, name))
            return true;
    return false;
}

bool IsDayName(std::string_view word) {
    return IsOneOf(word, kShortDays) || IsOneOf(word, kLongDays);
}

std::optional<unsigned> ParseMonth(std::string_view word) {
    for (unsigned i = 0; i < kMonths.size(); ++i)
        if (EqualsIgnoringAsciiCase(word, kMonths[i]))
            return i + 1;
    return std::nullopt;
}

// A number of one to `maxDigits` decimal digits and nothing else.
std::optional<int> ParseNumber(std::string_view text, size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> ParseYear(std::string_view text) {
    auto year = ParseNumber(text, 4);
    if (!year || (text.size() != 2 && text.size() != 4))
        return std::nullopt;
    if (text.size() == 2)
        return *year + (*year < 70 ? 2000 : 1900);
    return year;
}

// "hh:mm" or "hh:mm:ss" as the time since midnight; a leap second (60) counts into the next minute.
std::optional<seconds> ParseTimeOfDay(std::string_view text) {
    std::vector<int> fields;
    while (true) {
        auto colon = text.find(':');
        auto field = ParseNumber(text.substr(0, colon), 2);
        if (!field)
            return std::nullopt;
        fields.push_back(*field);
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    if (fields.size() < 2 || fields.size() > 3)
        return std::nullopt;
    int second = fields.size() == 3 ? fields[2] : 0;
    if (fields[0] > 23 || fields[1] > 59 || second > 60)
        return std::nullopt;
    return hours(fields[0]) + minutes(fields[1]) + seconds(second);
}

// The zone's offset from UTC.
std::optional<minutes> ParseZone(std::string_view zone) {
    struct Named {
        std::string_view name;
        int hours;
    };
    static constexpr Named kNamed[] = {{"GMT", 0},  {"UT", 0},   {"UTC", 0},  {"Z", 0},
                                       {"EST", -5}, {"EDT", -4}, {"CST", -6}, {"CDT", -5},
                                       {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}};
    for (const auto& named : kNamed)
        if (EqualsIgnoringAsciiCase(zone, named.name))
            return hours(named.hours);
    if (zone.size() != 5 || (zone[0] != '+' && zone[0] != '-'))
        return std::nullopt;
    auto hh = ParseNumber(zone.substr(1, 2), 2);
    auto mm = ParseNumber(zone.substr(3, 2), 2);
    if (!hh || !mm || *mm > 59)
        return std::nullopt;
    minutes offset = hours(*hh) + minutes(*mm);
    return zone[0] == '-' ? -offset : offset;
}

std::vector<std::string_view> SplitOnSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
            continue;
        }
        size_t end = text.find_first_of(" \t", at);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The instants a DateTime holds: 0001-01-01 00:00:00 to 9999-12-31 23:59:59 UTC.
constexpr std::chrono::sys_seconds kFirst = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr std::chrono::sys_seconds kLast =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31) + hours(23) + minutes(59) + seconds(59);

std::optional<std::chrono::sys_seconds> Compose(std::optional<int> year, std::optional<unsigned> month,
                                                std::optional<int> day, std::optional<seconds> time,
                                                std::optional<minutes> offset) {
    if (!year || !month || !day || !time || !offset || *day < 1)
        return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok())
        return std::nullopt;
    std::chrono::sys_seconds instant = std::chrono::sys_days(date) + *time - *offset;
    if (instant < kFirst || instant > kLast)
        return std::nullopt;
    return instant;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    std::vector<std::string_view> words = SplitOnSpaces(text);
    if (words.empty())
        return std::nullopt;

    // asctime: day name, month, day, time, year.
    if (words.size() == 5 && IsDayName(words[0]))
        return Compose(ParseYear(words[4]), ParseMonth(words[1]), ParseNumber(words[2], 2),
                       ParseTimeOfDay(words[3]), minutes(0));

    // RFC 1123 and RFC 850: an optional day name with its comma, the date, the time, the zone.
    if (words[0].ends_with(',')) {
        if (!IsDayName(words[0].substr(0, words[0].size() - 1)))
            return std::nullopt;
        words.erase(words.begin());
    }
    if (words.size() == 3) {  // RFC 850 date: dd-Mon-yy
        std::string_view date = words[0];
        auto first = date.find('-');
        auto second = first == std::string_view::npos ? first : date.find('-', first + 1);
        if (second == std::string_view::npos)
            return std::nullopt;
        return Compose(ParseYear(date.substr(second + 1)),
                       ParseMonth(date.substr(first + 1, second - first - 1)),
                       ParseNumber(date.substr(0, first), 2), ParseTimeOfDay(words[1]), ParseZone(words[2]));
    }
    if (words.size() == 5)
        return Compose(ParseYear(words[2]), ParseMonth(words[1]), ParseNumber(words[0], 2),
                       ParseTimeOfDay(words[3]), ParseZone(words[4]));
    return std::nullopt;
}

}  // namespace engine::net
