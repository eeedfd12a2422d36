/*
 * Checks that the stored stamps keep a wall-clock reading whatever the zone, first through the
 * leaderboard's accessors, then through the two conversion functions directly, and last through
 * the quiz accessors. The zone is set with a scoped object, so the results do not depend on the
 * machine that runs the tests.
 */
#include "model/LocalWallTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/WallTime.h"
#include "model/leaderboard/LeaderboardTime.h"
#include "model/quizzes/QuizzesUserProgressTime.h"

namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;

constexpr int64_t kMinSeconds = -62135596800;  // 0001-01-01 00:00 UTC

TEST(LocalWallTime, AnAbsentStampReadsAsTheMinimumAndWritesBackAsTheSmallestStamp) {
    pb::LeaderBoardDataProgress board;
    const DateTime read = pb::LastUpdateLocal(board);
    EXPECT_EQ(read, DateTime::MinValue);

    // Writing the minimum back does not restore absence: the board now holds a stamp, with year 1
    // in it.
    pb::SetLastUpdateLocal(board, read);
    EXPECT_EQ(board.lastupdate().seconds(), kMinSeconds);
    EXPECT_EQ(board.lastupdate().nanos(), 0);
}

TEST(LocalWallTime, TheLocalReadingIsStoredAsUtcAndReadsBackInAnyZone) {
    const DateTime midnight(2024, 3, 10, DateTimeKind::Local);
    // Minutes from UTC: none, five and a half hours ahead, and seven hours behind. A conversion by
    // offset would give different seconds for the last two.
    for (const int offsetMinutes : {0, 330, -420}) {
        SCOPED_TRACE(offsetMinutes);
        engine::ScopedWallTime zone(engine::TimeZone::Fixed(engine::TimeSpan::FromMinutes(offsetMinutes)));
        pb::LeaderBoardDataProgress board;
        pb::SetLastUpdateLocal(board, midnight);
        EXPECT_EQ(board.lastupdate().seconds(), 1710028800);  // 2024-03-10 00:00 UTC

        pb::LeaderBoardDataProgress parsed;
        // The trip through bytes shows that the reading depends on the stored stamp alone.
        ASSERT_TRUE(parsed.ParseFromString(board.SerializeAsString()));
        const DateTime back = pb::LastUpdateLocal(parsed);
        EXPECT_EQ(back, midnight);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
}

TEST(LocalWallTime, TheValuesKindIsIgnoredAndTicksAreKept) {
    const DateTime utc(2024, 3, 10, 14, 30, 0, DateTimeKind::Utc);
    const auto stamp = pb::LocalDateTimeToTimestamp(utc.AddTicks(7));
    EXPECT_EQ(stamp.seconds(), 1710081000);
    // Seven ticks of 100 ns each are 700 ns.
    EXPECT_EQ(stamp.nanos(), 700);
    EXPECT_EQ(pb::TimestampToLocalWallTime(&stamp).Hour(), 14);
}

TEST(LocalWallTime, AStampOutsideTheRangeFails) {
    google::protobuf::Timestamp stamp;
    // One second before the first moment of year 1, the smallest date-time.
    stamp.set_seconds(kMinSeconds - 1);
    EXPECT_THROW(pb::TimestampToLocalWallTime(&stamp), std::invalid_argument);
    stamp.set_seconds(0);
    // The seconds are in range here, so the failure comes from the nanoseconds, which a stamp
    // never holds as a negative number.
    stamp.set_nanos(-1);
    EXPECT_THROW(pb::TimestampToLocalWallTime(&stamp), std::invalid_argument);
}

TEST(QuizzesUserProgressTime, BothViewsUseTheirOwnStamp) {
    pb::QuizzesUserProgressData progress;
    EXPECT_EQ(pb::LastGetQuizDataTime(progress), DateTime::MinValue);
    EXPECT_EQ(pb::LastTimeSentNotification(progress), DateTime::MinValue);

    engine::ScopedWallTime zone(engine::TimeZone::Fixed(engine::TimeSpan::FromHours(9)));
    pb::SetLastGetQuizDataTime(progress, DateTime(2024, 5, 1, 10, 30, 0, DateTimeKind::Local));
    // The remainder by the seconds of a day is the time of day, 37800 for 10:30. Had the nine-hour
    // offset been applied, it would be 5400, or 01:30.
    EXPECT_EQ(progress.lastgetquiz().seconds() % 86400, 10 * 3600 + 30 * 60);
    EXPECT_EQ(pb::LastGetQuizDataTime(progress).Hour(), 10);
    // Setting one stamp must leave the other absent.
    EXPECT_FALSE(progress.has_lastplaningnotificationtime());

    pb::SetLastTimeSentNotification(progress, DateTime(2024, 5, 2, 8, 0, 0));
    EXPECT_EQ(pb::LastTimeSentNotification(progress), DateTime(2024, 5, 2, 8, 0, 0));
}

}  // namespace
