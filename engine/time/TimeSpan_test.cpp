/*
 * Checks TimeSpan's components, totals, text form and overflow errors, including both ends of the
 * 64-bit range.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan span(1, 26, 3, 4, 500);  // 26 hours roll into the days
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    // Two days and two hours are 50 hours, and the 4 seconds and 500 milliseconds add 4.5 / 3600.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 50 + 3 / 60.0 + 4.5 / 3600);
    // Integer division cuts towards zero, so the components of a negative span are negative too.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // This is a tenth of a tick below zero; rounding down would give -1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00001).Ticks(), 0);
}

TEST(TimeSpanTest, ConstantFormat) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // Days appear only when not zero. The two extremes differ in the last digit because the
    // negative range reaches one tick further.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(30, 0, 0), "1.06:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(0, 0, 1), "-00:00:01"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(), c.expected);
}

TEST(TimeSpanTest, OverflowThrows) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    // The positive range ends one tick short of MinValue's magnitude.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    // Fails in the conversion from double, before a tick count exists.
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
}

}  // namespace
}  // namespace engine
