/*
 * Pins the conversions at their edges: times before the epoch, a count beyond the date range, and
 * texts that are almost a day. An unreadable text gives a value in the date version but an
 * exception in the time stamp version.
 */
#include "gametools/DateConverter.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/time/TimestampConversion.h"

namespace Client::Tools {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateConverter, MillisecondsAreUtcTimesSinceTheUnixEpoch) {
    const DateTime oneHour = DateConverter::FromLongToDateTime(3'600'000);
    EXPECT_EQ(oneHour, DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(oneHour.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateConverter::FromLongToTimestamp(-1000).seconds(), -1);
    EXPECT_THROW(DateConverter::FromLongToDateTime(INT64_MAX), engine::ArgumentError);
}

TEST(DateConverter, DayTexts) {
    const DateTime day = DateConverter::FromStringYYYYMMDDToDateTime("2024-03-01");
    EXPECT_EQ(day, DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(engine::FromTimestamp(DateConverter::FromStringYYYYMMDDToTimestamp("2024-03-01")), day);
    // The time of day is dropped, and a date without a UTC kind is accepted here.
    EXPECT_EQ(DateConverter::FromDateTimeToStringYYYYMMDD(DateTime(2024, 3, 1, 17, 5, 0)), "2024-03-01");

    // In turn: no text, a day February lacks, another order of parts, and a valid day with a time
    // after it.
    for (const char* unreadable : {"", "2024-02-30", "01.03.2024", "2024-03-01T00:00"}) {
        const DateTime none = DateConverter::FromStringYYYYMMDDToDateTime(unreadable);
        EXPECT_EQ(none, DateTime::MinValue) << unreadable;
        EXPECT_EQ(none.Kind(), DateTimeKind::Unspecified) << unreadable;
        // MinValue comes back without the UTC kind, which is what the time stamp conversion
        // refuses.
        EXPECT_THROW(DateConverter::FromStringYYYYMMDDToTimestamp(unreadable), engine::ArgumentError)
            << unreadable;
    }
}

}  // namespace
}  // namespace Client::Tools
