/*
 * Exercises the day's goal list through its public functions: creation order, the limit of four,
 * lookups of absent goals and repeated keys. Most goals are made with CreateProgressGoal; the
 * repeated key is built by hand, since that function refuses a type already present.
 */
#include "model/goals/DailyGoalsProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;

// Reads the keys in stored order, so a comparison shows both which goals exist and where.
std::vector<int> Keys(const pb::DailyGoalsProgressData& progress) {
    std::vector<int> keys;
    for (const auto& entry : progress.todaygoals()) {
        keys.push_back(entry.key());
    }
    return keys;
}

TEST(DailyGoalsProgress, GoalsKeepTheOrderTheyWereMadeIn) {
    pb::DailyGoalsProgressData progress;
    for (const auto type : {pb::words_solved, pb::basic_levels, pb::hints_used, pb::quiz_solved}) {
        pb::CreateProgressGoal(progress, type, 7);
    }
    // The enum numbers of the four types in the order made; a list sorted by key would give 0, 4,
    // 7, 8.
    EXPECT_EQ(Keys(progress), (std::vector<int>{4, 0, 7, 8}));
    const auto& goal = progress.todaygoals(1).value();
    EXPECT_EQ(goal.target(), 7);
    EXPECT_EQ(goal.current(), 0);
    EXPECT_FALSE(goal.iscompleted());
}

TEST(DailyGoalsProgress, ADayHoldsAtMostFourGoalsAndKeepsExistingOnes) {
    pb::DailyGoalsProgressData progress;
    pb::CreateProgressGoal(progress, pb::any_levels, 3);
    pb::FindTodayGoal(progress, pb::any_levels)->set_current(2);
    // Asks for the same type with another target; the target 3 and current 2 checked below show
    // that neither was reset.
    pb::CreateProgressGoal(progress, pb::any_levels, 9);
    ASSERT_EQ(progress.todaygoals_size(), 1);
    EXPECT_EQ(progress.todaygoals(0).value().target(), 3);
    EXPECT_EQ(progress.todaygoals(0).value().current(), 2);

    pb::CreateProgressGoal(progress, pb::daily_levels, 1);
    pb::CreateProgressGoal(progress, pb::themes_passed, 1);
    pb::CreateProgressGoal(progress, pb::facts_learned, 1);  // the fourth
    EXPECT_EQ(progress.todaygoals_size(), 4);
    // The fifth type is dropped silently, leaving the size at 4.
    pb::CreateProgressGoal(progress, pb::quiz_solved, 1);
    EXPECT_EQ(progress.todaygoals_size(), 4);
}

TEST(DailyGoalsProgress, ProgressOfAGoalTheDayLacksIsZeroAndMakesNoEntry) {
    pb::DailyGoalsProgressData progress;
    pb::CreateProgressGoal(progress, pb::hints_used, 2);
    pb::FindTodayGoal(progress, pb::hints_used)->set_current(1);
    EXPECT_EQ(pb::GetProgressByGoal(progress, pb::hints_used), 1);
    EXPECT_EQ(pb::GetProgressByGoal(progress, pb::words_solved), 0);
    EXPECT_EQ(progress.todaygoals_size(), 1);
    EXPECT_EQ(pb::FindTodayGoal(progress, pb::words_solved), nullptr);
}

TEST(DailyGoalsProgress, ARepeatedKeyInAStoredFileReadsItsLastEntry) {
    pb::DailyGoalsProgressData progress;
    // Two entries share one key, with current 1 and then 5; reading 5 shows that the later one
    // wins.
    for (const int current : {1, 5}) {
        auto* entry = progress.add_todaygoals();
        entry->set_key(pb::words_solved);
        entry->mutable_value()->set_current(current);
    }
    EXPECT_EQ(pb::GetProgressByGoal(progress, pb::words_solved), 5);
}

}  // namespace
