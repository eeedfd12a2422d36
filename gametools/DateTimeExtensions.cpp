/*
 * Computes month and week starts from a date, with the first day of the week taken from one
 * override shared by the whole process.
 */
#include "gametools/DateTimeExtensions.h"

namespace Client::Tools::Extensions {

namespace {

std::optional<engine::DayOfWeek>& FirstDayOverride() {
    static std::optional<engine::DayOfWeek> day;
    return day;
}

}  // namespace

engine::DayOfWeek DateTimeExtensions::FirstDayOfWeekByCulture() {
    return FirstDayOverride().value_or(engine::DayOfWeek::Sunday);
}

void DateTimeExtensions::SetFirstDayOfWeekOverride(std::optional<engine::DayOfWeek> day) {
    FirstDayOverride() = day;
}

engine::DateTime DateTimeExtensions::ToYM(engine::DateTime date) {
    return engine::DateTime(date.Year(), date.Month(), 1, date.Kind());
}

engine::DateTime DateTimeExtensions::GetWeekOfMonth(engine::DateTime date) {
    const int first = static_cast<int>(FirstDayOfWeekByCulture());
    const int today = static_cast<int>(date.DayOfWeek());
    // Adding 7 keeps the remainder from going negative: with Sunday (0) first and a Monday (1), (0
    // - 1 + 7) % 7 gives 6 days.
    const int days = (first - today + 7) % 7;
    return date.AddDays(days == 0 ? 7 : days);
}

}  // namespace Client::Tools::Extensions
