#pragma once

#include <optional>

#include "engine/time/DateTime.h"

// The game's calendar helpers; the core's general ones live in Orvanta::Core::Tools::Extensions.
namespace Client::Tools::Extensions {

class DateTimeExtensions {
  public:
    // The first day of the week: the override when one is set, else the culture's (the invariant culture
    // starts on Sunday).
    static engine::DayOfWeek FirstDayOfWeekByCulture();
    static void SetFirstDayOfWeekOverride(std::optional<engine::DayOfWeek> day);

    // The first day of the date's month at 00:00, same kind.
    static engine::DateTime ToYM(engine::DateTime date);
    // The first date strictly after this one that falls on the first day of the week, at the same time of
    // day (a date on that day gives the one seven days later).
    static engine::DateTime GetWeekOfMonth(engine::DateTime date);
};

}  // namespace Client::Tools::Extensions
