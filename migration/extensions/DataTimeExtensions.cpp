/*
 * Converts between date texts of fixed form and DateTime values. ParseDate and ParseMouthYear
 * share ParseExactly and throw MigrationError on a mismatch, while ParseDayMonth returns absent
 * and takes the missing year from the clock, so its result depends on when it runs.
 */
#include "migration/extensions/DataTimeExtensions.h"

#include <string_view>

#include "engine/text/NumberParse.h"
#include "migration/converters/MigrationError.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Extensions {
namespace {

engine::DateTime ParseExactly(const std::optional<std::string>& text, std::string_view format) {
    if (text) {
        if (auto date = engine::DateTime::ParseExact(*text, format))
            return *date;
    }
    // Document and member stay empty because neither is known here. An absent text is reported as
    // a bare null, which differs from the quoted text "null".
    throw MigrationError("", "", text ? "\"" + *text + "\"" : "null",
                         "the text is no date of the form " + std::string(format));
}

}  // namespace

engine::DateTime DataTimeExtensions::ParseDate(const std::optional<std::string>& text) {
    return ParseExactly(text, "yyyy-MM-dd");
}

engine::DateTime DataTimeExtensions::ParseMouthYear(const std::optional<std::string>& text) {
    return ParseExactly(text, "yyyy-MM");
}

std::string DataTimeExtensions::ToDateString(engine::DateTime value) {
    return value.ToString("yyyy-MM-dd");
}

std::string DataTimeExtensions::ToYearMonthString(engine::DateTime value) {
    return value.ToString("yyyy-MM");
}

std::string DataTimeExtensions::ToDayMonthString(engine::DateTime value) {
    return value.ToString("dd-MM");
}

std::optional<engine::DateTime> DataTimeExtensions::ParseDayMonth(const std::optional<std::string>& text) {
    if (!text || Serialization::IsBlank(*text))
        return std::nullopt;
    const std::string_view whole = *text;
    const std::size_t dash = whole.find('-');
    // Exactly one dash is allowed, so "05-03-2024" and "-5-03" are both refused before any number
    // is parsed.
    if (dash == std::string_view::npos || whole.find('-', dash + 1) != std::string_view::npos)
        return std::nullopt;
    const auto day = engine::ParseInt32(whole.substr(0, dash));
    const auto month = engine::ParseInt32(whole.substr(dash + 1));
    // The month must be in range before DaysInMonth is asked about it below.
    if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12)
        return std::nullopt;
    const engine::DateTime now = engine::DateTime::Now();
    // In March 2024, "10-04" becomes 10 April 2023. "31-03" stays in 2024 even early in the month,
    // since the day is not compared.
    const int year = *month > now.Month() ? now.Year() - 1 : now.Year();
    // This check needs the chosen year: in January 2024, "29-02" falls in 2023 and gives absent.
    if (*day > engine::DateTime::DaysInMonth(year, *month))
        return std::nullopt;
    return engine::DateTime(year, *month, *day, engine::DateTimeKind::Utc);
}

}  // namespace Client::Scripts::React::Extensions
