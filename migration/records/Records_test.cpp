/*
 * Checks that the legacy documents are read into their typed records with the right values. The
 * RecordsTest cases fill sample structs, let the fixture writers turn them into JSON in the form
 * under test, and read the result back through ReadDocument or Deserialize. The ContentModelsTest
 * cases use short JSON literals instead, to pin down what happens to missing, null, differently
 * cased and unreadable members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "migration/converters/MigrationError.h"
#include "migration/records/Backups.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/records/ReactThemes.h"
#include "migration/records/ThemesData.h"
#include "migration/fixtures/LevelSamples.h"
#include "migration/fixtures/ProgressSamples.h"
#include "migration/fixtures/ReadDocument.h"
#include "migration/fixtures/ThemeSamples.h"

namespace Client::Scripts::React::Data {
namespace {

using namespace Testing;
using Backups::BackupGoals;
using Backups::BackupLeaderboard;
using Backups::KeyboardTypeBackup;
using Backups::LevelsBackup;
using Backups::ThemesBackup;
using Levels::ReactLevelDailyProgress;
using Models::Themes::Main::ReactThemes;
using ::testing::ElementsAre;
using Themes::ThemesData;

// The parameter is the written form of the legacy document, so each TEST_P body runs once per form
// and expects the same values from each.
class RecordsTest : public ::testing::TestWithParam<LegacyForm> {};

TEST_P(RecordsTest, TheThemesBackupReadsTheTypedStates) {
    const ThemesSample themes;
    const DailySample daily;
    const auto backup = ReadDocument<ThemesBackup>(WriteThemesBackup(themes, daily, GetParam()));
    // Stops the test when one of these is missing, since the lines below dereference them.
    ASSERT_TRUE(backup.Themes && backup.Themes->Theme && backup.Themes->TodayThemes);
    EXPECT_EQ(backup.Themes->Theme->Levels->size(), 3u);
    EXPECT_EQ(backup.Themes->ThemeIndex, themes.ThemeIndex);
    EXPECT_EQ(backup.Themes->LoopedIndex, themes.LoopedIndex);
    EXPECT_EQ(backup.Themes->TodayDate, themes.TodayDate);
    EXPECT_EQ(backup.Themes->ModeWords, themes.ModeWords);
    EXPECT_EQ(backup.Themes->ThemesMapping->at(0).expectedIndex, 4);
    ASSERT_TRUE(backup.ThemesDaily);
    EXPECT_EQ(backup.ThemesDaily->themeDate, daily.ThemeDate);
    EXPECT_EQ(backup.ThemesDaily->daysProgress->at("2024-03-01"), 7);
    EXPECT_THAT(backup.ThemesDaily->monthTrophies->at("2024-02"), ElementsAre(true, false, true));
    EXPECT_EQ(backup.ThemesDaily->animDayFinish, true);
    EXPECT_EQ(backup.ThemesDaily->theme->Name, "Tuesday");
    // A part the backup has no value for must stay empty and not turn into a record of defaults.
    EXPECT_FALSE(backup.ThemesBooks);
    EXPECT_FALSE(backup.ThemesBundles);
}

TEST_P(RecordsTest, TheLevelBackupAndTheDailyFileReadTheLevelInPlay) {
    LevelSample daily;
    // The date title tells the daily level from the ordinary one, so a mix-up of the two parts
    // would show in LevelTitle below.
    daily.Title = "2024-03-05";
    const auto backup = ReadDocument<LevelsBackup>(WriteLevelsBackup(LevelSample{}, daily, GetParam()));
    ASSERT_TRUE(backup.Levels && backup.LevelsDaily);
    EXPECT_EQ(backup.Levels->Phrase, "SUN UP");
    EXPECT_EQ(backup.Levels->Symbols->at("c2").Value, "U");
    EXPECT_EQ(backup.Levels->StartTime, 1700000000123);
    // Covers the one key of the level that is not its member name with a small first letter:
    // HasFactImg is stored as hasFact_img.
    EXPECT_EQ(backup.Levels->HasFactImg, true);
    EXPECT_EQ(backup.LevelsDaily->LevelTitle, "2024-03-05");
    EXPECT_FALSE(backup.LevelsBooks);

    // The same level shape is read again from a document of another kind, where it is nested
    // beside IsNewGame.
    const auto file = ReadDocument<ReactLevelDailyProgress>(WriteDailyProgress(daily, true, GetParam()));
    EXPECT_TRUE(file.IsNewGame);
    ASSERT_TRUE(file.Level);
    EXPECT_EQ(file.Level->ElapsedTime, 95);
    EXPECT_EQ(file.Level->TableWords->at(0).Question, "It shines by day");
}

TEST_P(RecordsTest, TheGoalsLeaderboardAndKeyboardBackupsRead) {
    const GoalsSample goals;
    const auto goalsBackup = ReadDocument<BackupGoals>(WriteBackupGoals(goals, GetParam()));
    ASSERT_TRUE(goalsBackup.Goals);
    EXPECT_EQ(goalsBackup.Goals->Date, goals.Date);
    EXPECT_EQ(goalsBackup.Goals->TodayGoals->at("words_solved").Counter, 7);
    EXPECT_TRUE(goalsBackup.Goals->TodayGoals->at("hints_used").Completed);
    EXPECT_EQ(goalsBackup.Goals->GoalsLevelState->CompletedInARow, 3);
    EXPECT_TRUE(goalsBackup.Goals->AnimateQuiz);

    const LeaderboardSample leaderboard;
    // The session date is passed separately because it is stored beside the leaderboard, not
    // inside it.
    const auto board =
        ReadDocument<BackupLeaderboard>(WriteBackupLeaderboard(leaderboard, "15-05", GetParam()));
    ASSERT_TRUE(board.LeaderBoard);
    EXPECT_EQ(board.LeaderBoard->UserPoints, 1250);
    EXPECT_EQ(board.LeaderBoard->UserRank, "gold");
    EXPECT_EQ(board.LeaderBoard->LeaderboardUsers->at(1).Name, "Cy");
    EXPECT_EQ(board.LeaderBoard->LastLeaderboardUpdate, leaderboard.LastLeaderboardUpdate);
    EXPECT_EQ(board.SessionDate, "15-05");

    // The keyboard type is still the text "3" after reading, not a number.
    EXPECT_EQ(ReadDocument<KeyboardTypeBackup>(WriteKeyboardTypeBackup("3", GetParam())).FrenchKeyboardType,
              "3");
}

TEST_P(RecordsTest, TheThemeFileAndTheRemoteValuesRead) {
    const auto theme = ReadDocument<ThemesData>(WriteThemeFile(ThemeSample{}, GetParam()));
    EXPECT_EQ(theme.key, 1001);
    EXPECT_EQ(theme.large_icon, "1001_large.png");
    ASSERT_TRUE(theme.levels);
    EXPECT_EQ(theme.levels->size(), 3u);
    // The second level has neither value, and the optionals must show that by being empty, not 0
    // or false.
    EXPECT_EQ(theme.levels->at(1).lastupdate, std::nullopt);
    EXPECT_EQ(theme.levels->at(1).hasFact_img, std::nullopt);
    EXPECT_EQ(theme.levels->at(0).words->at(0).mask, "U_");

    const auto config =
        ReadDocument<RemoteConfigGoalsConfig>(WriteGoalsConfig(GoalsConfigSample{}, GetParam()));
    ASSERT_TRUE(config.Goals && config.Metrics);
    // The goal names keep their letter case as written, although the keys of records are matched
    // without regard to it.
    EXPECT_THAT(config.Goals->at(1), ElementsAre("Quiz_Solved", "hints_used"));
    EXPECT_THAT(config.Metrics->at("Hints_Used"), ElementsAre(1, 2, 3));
    EXPECT_EQ(config.NoSessionDaysToReduceLevel, 5);

    // This document is a dictionary at its root, with language codes as keys, and not a record
    // with fixed members.
    const auto urls = Serialization::Deserialize<UrlsConfig>(WriteUrlsConfig(
        {UrlsSample{}, UrlsSample{"ms", "daily_ms", "2023-02-01", "", "quiz_ms", false}}, GetParam()));
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls.at("ms").QuizGroup, "quiz_ms");
    EXPECT_TRUE(urls.at("en").DailyGoals);
    EXPECT_FALSE(urls.contains("fr"));
}

// FormName supplies the suffix of each test's name, so a failure shows which form broke.
INSTANTIATE_TEST_SUITE_P(BothForms, RecordsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

TEST(ContentModelsTest, MissingMembersKeepTheirDefaultsAndKeysMatchIgnoringCase) {
    const auto themes = ReadDocument<ReactThemes>(R"({"themeIndex":2})");
    EXPECT_EQ(themes.ThemeIndex, 2);
    EXPECT_FALSE(themes.Theme);
    EXPECT_FALSE(themes.TodayThemes);
    EXPECT_FALSE(themes.ThemesMapping);
    EXPECT_EQ(themes.ModeLevels, 0);
    // The JSON says nothing of the inherited part, so the base record's own default has to survive
    // the read.
    EXPECT_EQ(themes.Persist, (Models::SpecialClass::PersistState{-1, true}));
    EXPECT_EQ(ReadDocument<ReactThemes>(R"({"ThemeIndex":4})").ThemeIndex, 4);
    // Case is ignored in nested records too: LEVELS and KEY reach levels and key.
    EXPECT_EQ(ReadDocument<ThemesData>(R"({"Prior":"4","LEVELS":[{"KEY":9}]})").levels->at(0).key, 9);
    EXPECT_EQ(ReadDocument<ThemesData>(R"({"Prior":"4"})").prior, 4);
    EXPECT_EQ(ReadDocument<Models::ReactSymbol>(R"({"index":"12"})").Index, 12);
}

TEST(ContentModelsTest, NullIsAbsentForOptionalMembersAndUnreadableForPlainOnes) {
    const auto level = ReadDocument<Models::Themes::LevelData>(R"({"lastupdate":null,"hasFact_img":null})");
    EXPECT_EQ(level.lastupdate, std::nullopt);
    EXPECT_EQ(level.hasFact_img, std::nullopt);
    struct Case {
        const char* json;
        const char* member;
    };
    // Four ways to be unreadable: null for a number, an object for a number, a word that spells no
    // flag, and a list for a text. The expected path names the members on the way but no list
    // position, so the second case gives "todayThemes.levels.prior" although the value sits in the
    // first level of the first theme.
    for (const Case& c :
         {Case{R"({"theme":{"lastupdate":null}})", "theme.lastupdate"},
          Case{R"({"todayThemes":[{"levels":[{"prior":{}}]}]})", "todayThemes.levels.prior"},
          Case{R"({"isNewGame":"yes"})", "isNewGame"}, Case{R"({"nextTheme":["a"]})", "nextTheme"}}) {
        try {
            ReadDocument<ReactThemes>(c.json);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried. An exception of another type is not caught below and fails the test as a
            // whole.
            ADD_FAILURE() << c.json << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Member(), c.member) << c.json;
        }
    }
}

}  // namespace
}  // namespace Client::Scripts::React::Data
