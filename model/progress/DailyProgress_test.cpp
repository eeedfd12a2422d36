/*
 * Follows dates through the daily calendar: keys are packed and unpacked, entries are made by
 * asking, unlocking or counting, and completed dates leave the in-progress map. Results are
 * checked both through the functions and in the stored records, because many questions create a
 * month record as a side effect. Each calendar test starts from its own empty data.
 */
#include "model/progress/DailyProgress.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/errors/Errors.h"
#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;
using engine::ArgumentError;
using engine::DateTime;
using engine::DateTimeKind;

const DateTime kDay(2024, 3, 10);
// Packed by hand here, so the tests do not depend on the function they check.
constexpr int32_t kDayKey = 2024 << 16 | 3 << 8 | 10;
constexpr int32_t kMonthKey = 2024 << 8 | 3;

// Reads the stored record with at, which never inserts, so looking does not alter the calendar
// under test.
const pb::MonthDailyData& Month(const pb::DailyProgressData& daily, int32_t monthKey = kMonthKey) {
    return daily.progressdata().at(monthKey);
}

TEST(DailyProgressKeys, PackTheCalendarFields) {
    // 2024 * 65536 + 3 * 256 + 10 for the day, and 2024 * 256 + 3 for the month.
    EXPECT_EQ(pb::GetDayKeyFromDate(kDay), 132645642);
    EXPECT_EQ(pb::GetMonthKeyFromDate(kDay), 518147);
    // One second before midnight in local time still gives the same key, as the time and kind are
    // left out.
    EXPECT_EQ(pb::GetDayKeyFromDate(DateTime(2024, 3, 10, 23, 59, 59, DateTimeKind::Local)), kDayKey);
    EXPECT_EQ(pb::GetDayKeyFromDate(DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Utc)), kDayKey);
    EXPECT_EQ(pb::GetMonthKeyFromDate(DateTime(2024, 3, 31, 12, 0, 0)), kMonthKey);
}

TEST(DailyProgressKeys, KeysGiveBackTheirDateAtMidnightOfNoKind) {
    const DateTime day = pb::GetDayFromKey(kDayKey);
    EXPECT_EQ(day, kDay);
    EXPECT_EQ(day.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(pb::GetMonthFromKey(kMonthKey), DateTime(2024, 3, 1));
    // December 31 uses the largest month and day, so it shows that neither spills into the next
    // field.
    EXPECT_EQ(pb::GetDayFromKey(pb::GetDayKeyFromDate(DateTime(2023, 12, 31))), DateTime(2023, 12, 31));
}

TEST(DailyProgressKeys, KeysNamingNoDateFail) {
    // In turn: month 13, month 0, February 29 of a common year, April 31, day 0, a negative key
    // and year 0.
    for (const int32_t key : {2024 << 16 | 13 << 8 | 1, 2024 << 16 | 0 << 8 | 1, 2023 << 16 | 2 << 8 | 29,
                              2024 << 16 | 4 << 8 | 31, 2024 << 16 | 4 << 8 | 0, -1, 0}) {
        EXPECT_THROW(pb::GetDayFromKey(key), std::out_of_range) << key;
    }
    // Months 0 and 13, a negative key, and year 10000, one past the last year a date can hold.
    for (const int32_t key : {2024 << 8 | 0, 2024 << 8 | 13, -1, 10000 << 8 | 1})
        EXPECT_THROW(pb::GetMonthFromKey(key), std::out_of_range) << key;
}

TEST(DailyProgress, AQuestionAboutAnUntouchedMonthLeavesOnlyItsRecord) {
    pb::DailyProgressData daily;
    // Answering -1 adds the month with its three flags but no entry for the date.
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), -1);
    ASSERT_EQ(daily.progressdata_size(), 1);
    EXPECT_TRUE(Month(daily).inprogressdates().empty());
    EXPECT_EQ(
        std::vector<bool>(Month(daily).receivedtrophies().begin(), Month(daily).receivedtrophies().end()),
        (std::vector<bool>{false, false, false}));

    EXPECT_FALSE(pb::IsDateCompleted(daily, DateTime(2024, 4, 2)));
    EXPECT_FALSE(pb::IsDateWasStarted(daily, DateTime(2024, 5, 2)));
    // March, April and May now each have a record, made by questions alone.
    EXPECT_EQ(daily.progressdata_size(), 3);
}

TEST(DailyProgress, FirstAccessMakesAnEntryAtMinusOneAndAWinCountsOne) {
    pb::DailyProgressData daily;
    pb::ThemeLevelProgressData* level = pb::GetLevelProgressDataByDate(daily, kDay);
    ASSERT_NE(level, nullptr);
    // A size of zero bytes shows that no field of the new record is set.
    EXPECT_EQ(level->ByteSizeLong(), 0u);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), -1);
    // The same pointer comes back, so the second call found the entry instead of making another.
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, kDay), level);

    EXPECT_FALSE(pb::IsDateWasStarted(daily, kDay));
    level->set_wasstarted(true);
    EXPECT_TRUE(pb::IsDateWasStarted(daily, kDay));

    // The entry stands at -1 here, and the first win must give 1, not 0.
    EXPECT_EQ(pb::UpProgressByDate(daily, kDay), 1);
    EXPECT_EQ(pb::UpProgressByDate(daily, kDay), 2);
}

TEST(DailyProgress, UnlockingMakesAnEntryWithTheGivenProgress) {
    pb::DailyProgressData daily;
    pb::AddInProgressDate(daily, kDay, 2);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), 2);
    EXPECT_TRUE(Month(daily).inprogressdates().at(kDayKey).has_currentlevelprogress());

    // A second unlock must not lower a count already earned.
    pb::AddInProgressDate(daily, kDay, 0);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), 2);
}

TEST(DailyProgress, AnUnlockAfterThePlayActionMadeTheEntrySticks) {
    pb::DailyProgressData daily;
    // Asking for the level progress makes the entry at -1 before any unlock has happened.
    pb::GetLevelProgressDataByDate(daily, kDay)->set_caretletterindexinword(3);
    ASSERT_EQ(pb::GetProgressByDate(daily, kDay), -1);

    pb::AddInProgressDate(daily, kDay, 0);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), 0);
    // The caret position of 3 shows that the unlock changed the count and kept the record.
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, kDay)->caretletterindexinword(), 3);
}

TEST(DailyProgress, ACountedDateWithoutEntryHasNoLevelProgressUntilReset) {
    pb::DailyProgressData daily;
    EXPECT_EQ(pb::UpProgressByDate(daily, kDay), 1);
    // The entry exists with count 1 but holds no level progress, so the answer is null and nothing
    // is created.
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, kDay), nullptr);
    EXPECT_FALSE(pb::IsDateWasStarted(daily, kDay));

    // The reset creates the missing record, and the count of 1 is not touched.
    pb::ResetLevelProgress(daily, kDay);
    ASSERT_NE(pb::GetLevelProgressDataByDate(daily, kDay), nullptr);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), 1);
}

TEST(DailyProgress, ResetEmptiesTheLevelProgressAndKeepsTheCount) {
    pb::DailyProgressData daily;
    pb::GetLevelProgressDataByDate(daily, kDay)->add_completedlettersindexes(4);
    pb::UpProgressByDate(daily, kDay);
    pb::ResetLevelProgress(daily, kDay);
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, kDay)->ByteSizeLong(), 0u);
    EXPECT_EQ(pb::GetProgressByDate(daily, kDay), 1);

    // March 11 has no entry, and a reset must not make one.
    pb::ResetLevelProgress(daily, DateTime(2024, 3, 11));
    EXPECT_FALSE(Month(daily).inprogressdates().contains(pb::GetDayKeyFromDate(DateTime(2024, 3, 11))));
}

TEST(DailyProgress, CompletingMovesTheDateOnce) {
    pb::DailyProgressData daily;
    pb::AddInProgressDate(daily, kDay, 3);
    pb::AddCompletedDate(daily, kDay);
    // Completing twice must leave one completed date and raise no error.
    pb::AddCompletedDate(daily, kDay);
    EXPECT_TRUE(pb::IsDateCompleted(daily, kDay));
    EXPECT_EQ(Month(daily).completeddates_size(), 1);
    EXPECT_TRUE(Month(daily).inprogressdates().empty());

    // Asking about a completed date must not bring it back as an in-progress one.
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, kDay), nullptr);
    EXPECT_TRUE(Month(daily).inprogressdates().empty());
}

TEST(DailyProgress, MonthlyCountOfCompletedLevels) {
    pb::DailyProgressData daily;
    pb::AddCompletedDate(daily, DateTime(2024, 3, 1));
    pb::AddCompletedDate(daily, DateTime(2024, 3, 2));
    pb::AddInProgressDate(daily, DateTime(2024, 3, 3), 2);
    pb::AddInProgressDate(daily, DateTime(2024, 3, 4), 0);
    pb::GetLevelProgressDataByDate(daily, DateTime(2024, 3, 5));  // -1
    // An April date, which must stay out of the March sum.
    pb::AddInProgressDate(daily, DateTime(2024, 4, 5), 3);

    // March 1 and 2 give 4 each, March 3 gives 2, and March 4 and 5 give nothing: 10.
    EXPECT_EQ(pb::GetCountOfCompletedLevelsThisMonth(daily, DateTime(2024, 3, 20)), 10);
    EXPECT_EQ(pb::GetCountOfCompletedLevelsThisMonth(DateTime(2024, 3, 20), daily.progressdata()), 10);

    // The size is taken before the June question, to show that counting an unknown month adds no
    // record.
    const int months = daily.progressdata_size();
    EXPECT_EQ(pb::GetCountOfCompletedLevelsThisMonth(daily, DateTime(2024, 6, 1)), 0);
    EXPECT_EQ(daily.progressdata_size(), months);
}

TEST(DailyProgress, ClaimedTrophies) {
    pb::DailyProgressData daily;
    pb::AddReceivedTrophy(daily, kDay, 2);
    // Index 3 is one past the last of the three flags, so it changes nothing.
    pb::AddReceivedTrophy(daily, kDay, 3);
    // Starts with a stale value, to show that the old contents are replaced and not appended to.
    std::vector<bool> trophies = {true};
    pb::GetReceivedTrophies(daily, kDay, trophies);
    EXPECT_EQ(trophies, (std::vector<bool>{false, false, true}));

    EXPECT_THROW(pb::AddReceivedTrophy(daily, kDay, -1), std::out_of_range);
}

}  // namespace
