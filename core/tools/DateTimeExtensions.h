#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools::Extensions {

// Date helpers. Conversions to and from the Unix epoch (1970-01-01 00:00 UTC) count on the ticks alone: a
// local or unspecified value is not converted to UTC first. Results are truncated toward zero.

// The epoch plus the given milliseconds (not seconds), as UTC.
engine::DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
// Milliseconds from the epoch.
std::int64_t Timestamp(engine::DateTime dateTime);
// Seconds from the epoch.
std::int64_t TotalSeconds(engine::DateTime dateTime);
// The epoch plus the given seconds, as UTC.
engine::DateTime TotalSecondsAbort(std::int64_t seconds);

// The Monday of the same week (weeks run Monday to Sunday), same time of day and kind.
engine::DateTime FirstDayOfWeek(engine::DateTime dateTime);
// The Monday of the following week: FirstDayOfWeek plus 7 days.
engine::DateTime LastDayOfWeek(engine::DateTime dateTime);

// The day of the month with its English suffix: "1st", "2nd", "3rd", "11th", "22nd".
std::string ToOrdinalNumber(engine::DateTime dateTime);
// Whether the date's year, month and day, as they are, are those of the current local date.
bool IsToday(engine::DateTime dateTime);

}  // namespace Orvanta::Core::Tools::Extensions
