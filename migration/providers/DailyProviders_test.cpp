/*
 * Checks how saved daily themes and daily goals become the new progress messages. The daily tests
 * write a JSON backup, let the provider load it, and then look both at the returned result and at
 * the shared daily state the provider updates. The goals tests pass records directly to
 * SyncDailyGoals, whose outcome depends on the fixture's local date, and use static functions for
 * the quiz goal and the cached configuration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "migration/providers/MigrationDailyGoalsProvider.h"
#include "migration/providers/MigrationDailyProvider.h"
#include "migration/testing/ConversionFixture.h"
#include "model/goals/DailyGoalsProgress.h"

namespace Client::Scripts::React::Providers::Migrations {
namespace {

using Enums::TypeReactFolder;
using Orvanta::Localizations::SystemLanguageOrvanta;
namespace pb = com::orvanta::quintavo;

class DailyMigrationTest : public Testing::ConversionFixture {
  protected:
    MigrationDailyProvider::Result Convert(const std::string& themesBackup) {
        // The backup has to be in place before the provider runs, since the conversion reads it
        // from storage. The language and folder here must match those passed to
        // GetDailyProgressDataAsync.
        Write(Testing::BackupPath("en", "themes"), themesBackup);
        MigrationDailyProvider provider(storage, with->levelProgress, with->daily);
        return Await(
            provider.GetDailyProgressDataAsync(TypeReactFolder::Backup, SystemLanguageOrvanta::English));
    }
};

TEST_F(DailyMigrationTest, DaysGoByMonthWithTheirStatesAndTrophies) {
    const auto result = Convert(R"({"themesDaily":{
        "daysProgress":{"2023-05-17":7,"2023-05-18":5,"2023-06-01":2,"2023-05-19":3,"2023-05-20":4,"2023-05-21":6},
        "monthTrophies":{"2023-05":[true,false]},"modeLevels":9,"modeWords":40,"welcomePopupShown":true}})");
    EXPECT_EQ(result.CompletedLevels, 9);
    EXPECT_EQ(result.CompletedWords, 40);
    const auto& months = result.Progress.progressdata();
    ASSERT_EQ(months.size(), 2u);
    // Months and days are keyed by numbers. Day keys within a month are consecutive, so 17 May is
    // 132580625 and 21 May is 132580629.
    const pb::MonthDailyData& may = months.at(517893);
    EXPECT_TRUE(may.completeddates().at(132580625));
    // State 7 marks a day as completed. The states 5, 3, 4 and 6 of 18 to 21 May stay in progress
    // and give 2, 0, 1 and 3.
    const std::vector<std::pair<int, int>> states{
        {132580626, 2}, {132580627, 0}, {132580628, 1}, {132580629, 3}};
    for (const auto& [day, progress] : states)
        EXPECT_EQ(may.inprogressdates().at(day).progress(), progress) << day;
    EXPECT_EQ(std::vector<bool>(may.receivedtrophies().begin(), may.receivedtrophies().end()),
              (std::vector<bool>{true, false}));
    const pb::MonthDailyData& june = months.at(517894);
    // State 2 gives progress 0, the same as state 3 above.
    EXPECT_EQ(june.inprogressdates().at(132580865).progress(), 0);
    // The source lists no trophies for June, and the month then gets three unset ones. A list that
    // is present keeps its own length, two in May.
    EXPECT_EQ(std::vector<bool>(june.receivedtrophies().begin(), june.receivedtrophies().end()),
              (std::vector<bool>{false, false, false}));
    // The welcome flag is not part of the result; the provider stores it in the daily object it
    // was given.
    EXPECT_TRUE(with->daily->UnlockedPopupWasShown());
}

TEST_F(DailyMigrationTest, AnAbsentRecordOrDaysGiveEmptyProgressAndABadDayFails) {
    EXPECT_TRUE(Convert(R"({"themes":null})").Progress.progressdata().empty());
    // Without days the progress is empty, yet the counters beside them are still taken over.
    const auto noDays = Convert(R"({"themesDaily":{"modeLevels":3,"welcomePopupShown":false}})");
    EXPECT_TRUE(noDays.Progress.progressdata().empty());
    EXPECT_EQ(noDays.CompletedLevels, 3);
    EXPECT_FALSE(with->daily->UnlockedPopupWasShown());
    // A day key in another date form fails the whole conversion instead of being skipped.
    EXPECT_THROW(Convert(R"({"themesDaily":{"daysProgress":{"17.05.2023":7}}})"), MigrationError);
}

class GoalsMigrationTest : public Testing::ConversionFixture {
  protected:
    static Data::RGoalsData Goals(const char* date, int level, int todayLevel) {
        Data::RGoalsData goals;
        goals.Date = date;
        goals.GoalsIndex = 6;
        goals.GoalsLevel = level;
        goals.TodayGoalsLevel = todayLevel;
        goals.TodayGoals.emplace();
        return goals;
    }
    // TodayGoals must already hold a map, as it does in records from Goals. Adding the same name
    // again replaces the earlier entry.
    static void AddGoal(Data::RGoalsData& goals, const char* name, int target, int counter, bool completed) {
        (*goals.TodayGoals)[name] = Data::GoalProgress{target, counter, completed};
    }
    // No storage is needed: the tests hand over their records themselves or call static functions.
    MigrationDailyGoalsProvider provider{nullptr};
};

TEST_F(GoalsMigrationTest, TodaysGoalsCarryTheirLevelAndRunOfDays) {
    struct Case {
        const char* name;
        int level, todayLevel, completedInARow, incompletedInARow;
        bool allCompleted;
        int days;
        int sequence;
        bool isCompleted;
    };
    // Missed days come out as a negative sequence, 2 giving -2. The same run of four gives 3 when
    // the goal is flagged as done and 4 when it is not.
    const std::vector<Case> cases{
        {"today's level below the goals level", 3, 2, 0, 0, false, 3, 2, true},
        {"a run of four, all done", 1, 1, 4, 0, true, 3, 3, true},
        {"a run of four, one not done", 1, 1, 4, 0, false, 3, 4, true},
        {"two days missed", 1, 1, 0, 2, false, 3, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::RGoalsData goals = Goals("05-03", c.level, c.todayLevel);
        goals.GoalsLevelState = Data::GoalsLevelState{c.completedInARow, c.incompletedInARow};
        AddGoal(goals, "words_solved", 5, 5, c.allCompleted);  // the counter reached: done for the rank
        AddGoal(goals, "no_such_goal", 2, 0, true);
        const auto [progress, user] = provider.SyncDailyGoals(goals, c.days);
        EXPECT_EQ(user.complexity(), std::min(c.level, c.todayLevel));
        EXPECT_EQ(user.sequencegoals(), c.sequence);
        EXPECT_EQ(user.indexdailygoals(), 6);
        // The day counts as completed even where the goal's own flag is false, because the counter
        // has reached its target, 5 of 5. The goal inside the message keeps the source's flag.
        EXPECT_EQ(progress.iscompleted(), c.isCompleted);
        EXPECT_EQ(progress.dategoals(), engine::DateTime(2024, 3, 5).Ticks());
        ASSERT_EQ(progress.todaygoals_size(), 1) << "an unknown goal is left out";
        EXPECT_EQ(progress.todaygoals(0).value().iscompleted(), c.allCompleted);
        ASSERT_EQ(progress.completedgoalstoday_size(), 1);
    }
}

TEST_F(GoalsMigrationTest, GoalsOfAnotherDayStartOverAndTheQuizGoalIsAddedOnce) {
    // The fixture's day is 5 March 2024. The four dates are yesterday's, one in another form, an
    // empty one and one not in the calendar; they are treated alike and raise no error.
    for (const char* date : {"04-03", "2024-03-05", "", "31-02"}) {
        const auto [progress, user] = provider.SyncDailyGoals(Goals(date, 1, 1), 3);
        // A serialized size of zero shows at once that nothing was filled in, neither the goals
        // nor the level and index.
        EXPECT_EQ(progress.ByteSizeLong(), 0u) << date;
        EXPECT_EQ(user.ByteSizeLong(), 0u) << date;
    }
    At(2024, 3, 6, 0);  // just after midnight the goals of the 5th are yesterday's
    EXPECT_EQ(provider.SyncDailyGoals(Goals("05-03", 1, 1), 3).first.ByteSizeLong(), 0u);

    pb::DailyGoalsProgressData progress;
    MigrationDailyGoalsProvider::SetQuizGoalComplete(progress, true);
    // The second call neither adds another entry nor takes the completion back: the count stays at
    // 1.
    MigrationDailyGoalsProvider::SetQuizGoalComplete(progress, false);
    ASSERT_EQ(progress.todaygoals_size(), 1);
    EXPECT_EQ(pb::FindTodayGoal(progress, pb::quiz_solved)->current(), 1);
    EXPECT_EQ(progress.completedgoalstoday_size(), 0);
}

TEST_F(GoalsMigrationTest, TheConfigurationIsCachedUnderItsGroupOnly) {
    pb::DailyGoalsConfig config;
    config.set_daystoincreaselevel(3);
    EXPECT_TRUE(Await(MigrationDailyGoalsProvider::SaveCachedDailyGoalsConfigAsync(
        config, SystemLanguageOrvanta::German, "g1")));
    EXPECT_TRUE(engine::io::FileExists(DataPath("cache/German/days_goals/g1/cached_goals.bin")));
    // The group becomes a folder name in the cache path, so one that contains a separator or is a
    // parent reference is refused with false.
    for (const char* group : {"../../outside", "a/b", ".."})
        EXPECT_FALSE(Await(MigrationDailyGoalsProvider::SaveCachedDailyGoalsConfigAsync(
            config, SystemLanguageOrvanta::German, group)));
    // From cache/German/days_goals, the first group would have led up two folders to
    // cache/outside.
    EXPECT_FALSE(engine::io::FolderExists(DataPath("cache/outside")));
    EXPECT_FALSE(Await(MigrationDailyGoalsProvider::SaveCachedDailyGoalsConfigAsync(
        std::nullopt, SystemLanguageOrvanta::German, "g2")));
}

}  // namespace
}  // namespace Client::Scripts::React::Providers::Migrations
