/*
 * Runs ProgressDataService against stored progress files and the analytics events accepted. The
 * tests write or block files through the provider, load the service, and step frames so that work
 * nobody awaits can finish. They then compare the live message, the values read back from the
 * files and the events sent. A test's files and preferences have to be in place before the load
 * they are meant for, since that load picks the language and starts the repair.
 */
#include "services/progress/ProgressDataService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/tools/PlayerPrefsExtensions.h"
#include "core/tools/SessionManager.h"
#include "data/providers/FileProvider.h"
#include "engine/io/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/WallTime.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/testing/UserServiceFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using com::orvanta::quintavo::ProgressData;
using com::orvanta::quintavo::ThemeData;
using Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using sdks::firebase::LoggedEvent;
using sdks::firebase::Parameter;

// Gives its counters different values, so that two swapped fields would show in a comparison.
// Restored repeats 7, 2, 1, 40 and 300 as literals, so the two have to change together.
ProgressData Progress(std::int32_t themeIndexForLoading) {
    ProgressData progress;
    progress.set_themeindexforloading(themeIndexForLoading);
    progress.set_currentthemeindex(7);
    progress.set_currentthemelevelindex(2);
    progress.set_loopindex(1);
    progress.set_totalcompletedthemeslevels(40);
    progress.set_totalcompletedthemeswords(300);
    return progress;
}

class ProgressDataServiceTest : public testing::UserServiceFixture {
  protected:
    ProgressDataServiceTest() { Await(progressDataProvider->InitializeAsync()); }

    // Loads as the start-up does and lets the repair of the other languages run to its end.
    void Load() {
        Await(progressDataService->LoadDataAsync());
        RunRepair();
    }
    // Twenty frames, each waiting first for a save still being written on a worker.
    void RunRepair() {
        // The count is fixed because the repair hands back no task to wait for. Twenty waits of 50
        // ms ask for one second at most.
        for (int frame = 0; frame < 20; ++frame) {
            if (Orvanta::Core::DataManager::Provider::FileProvider::WritingMessages())
                app->MainQueue().WaitForWork(std::chrono::milliseconds(50));
            Step();
        }
    }
    void Store(SystemLanguageOrvanta language, const ProgressData& progress) {
        ASSERT_TRUE(Await(progressDataProvider->SaveProgressAsync(progress, language)));
    }
    // Reads the file again through the provider instead of asking the service, so it sees saved
    // values only. The result is dereferenced at once, so the language needs a file: the tests
    // store one before they ask.
    std::int32_t StoredIndex(SystemLanguageOrvanta language) {
        return Await(progressDataProvider->LoadProgressAsync(language))->themeindexforloading();
    }
    std::string PathOf(SystemLanguageOrvanta language) const {
        return progressDataProvider->GetProgressSavePath(language);
    }
    // A folder in the place of the file's temporary copy, which the safe save cannot write; its path.
    std::string BlockSaves(SystemLanguageOrvanta language) {
        const std::string temporary = PathOf(language) + ".tmp";
        if (engine::io::FileExists(temporary))
            engine::io::DeleteFile(temporary);
        engine::io::CreateFolder(temporary);
        return temporary;
    }
    static bool Healed() { return PlayerPrefsExtensions::GetBool(ProgressDataService::INDEXES_HEALED_KEY); }
    static const std::vector<LoggedEvent>& Sent() {
        return Orvanta::Analytics::testing::FirebaseEventsAccepted();
    }
    // The repair event of the stored progress Progress(...) with the given texts.
    static LoggedEvent Restored(const std::string& negative, const std::string& seen,
                                const std::string& healed, bool failed) {
        // The negative index travels as text, empty when the current language needed no repair,
        // while the failure flag travels as 0 or 1.
        return {"loading_index_restored",
                {{"session_id", Orvanta::Core::Tools::SessionManager::SessionID()},
                 {"user_id", "empty_user"},
                 {"negative_index_before_reset", negative},
                 {"current_theme_index", std::int64_t{7}},
                 {"current_theme_level_index", std::int64_t{2}},
                 {"loop_index", std::int64_t{1}},
                 {"language_level", "English"},
                 {"total_completed_themes_levels", std::int64_t{40}},
                 {"total_completed_themes_words", std::int64_t{300}},
                 {"theme_index_for_loading_by_language", seen},
                 {"healed_indexes_by_language", healed},
                 {"other_languages_healing_failed", std::int64_t{failed ? 1 : 0}}}};
    }

    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressDataProvider =
        std::make_shared<ProgressDataService::ProgressDataProvider>();
    // Made with make_shared since the class derives from enable_shared_from_this, which can hand
    // out a pointer to itself only when a shared_ptr already owns the object.
    std::shared_ptr<ProgressDataService> progressDataService =
        std::make_shared<ProgressDataService>(progressDataProvider, userDataService);
};

TEST_F(ProgressDataServiceTest, AFirstStartHasANewProgressWritesNothingAndMarksTheRepairDone) {
    Load();
    ProgressData& progress = progressDataService->ProgressData();
    EXPECT_EQ(progress.loopindex(), -1);
    EXPECT_TRUE(progress.has_dailyprogressdata());
    EXPECT_TRUE(progress.has_currentlevelprogress());
    EXPECT_TRUE(progress.has_classesprogressdata());
    EXPECT_TRUE(progress.has_leaderboarddata());
    EXPECT_FALSE(progress.has_dailychallengeprogress());
    EXPECT_FALSE(progressDataService->WasProgressCurrentLevel());
    // Comparing addresses shows that the caller gets the message's own field, so edits made
    // through it are part of the next save. The mutable accessor would create a missing field,
    // which is why presence is checked first.
    EXPECT_EQ(&progressDataService->CurrentLevelProgressData(), progress.mutable_currentlevelprogress());
    EXPECT_TRUE(
        engine::io::ListFiles(std::filesystem::path(PathOf(SystemLanguageOrvanta::English)).parent_path())
            .empty());
    EXPECT_TRUE(Healed());
    EXPECT_TRUE(Sent().empty());
    const auto registered = ::Client::Services::Reload::GlobalReinitService::ReinitableEntities();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].get(), progressDataService.get());
}

// One row of stored indexes and the single event they should lead to. `seen` lists the languages
// read with their index before the repair, `healed` just those that were negative; both stay
// empty, like `negative`, when nothing is reported.
struct RepairCase {
    const char* name;
    std::int32_t english, german, french;  // stored indexes; French has no file when 100
    bool reported;
    std::string negative, seen, healed;  // the texts of the event
};

class IndexRepairTest : public ProgressDataServiceTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(IndexRepairTest, NegativeIndexesAreSetToZeroInEveryFileAndReportedOnce) {
    const RepairCase& c = GetParam();
    Store(SystemLanguageOrvanta::English, Progress(c.english));
    Store(SystemLanguageOrvanta::German, Progress(c.german));
    if (c.french != 100)
        Store(SystemLanguageOrvanta::French, Progress(c.french));

    Await(progressDataService->LoadDataAsync());
    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::English),
              std::max(c.english, 0));  // saved before the load ends
    RunRepair();
    EXPECT_EQ(progressDataService->ProgressData().themeindexforloading(), std::max(c.english, 0));
    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::German), std::max(c.german, 0));
    if (c.french != 100) {
        EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::French), std::max(c.french, 0));
    }
    EXPECT_TRUE(Healed());
    std::vector<LoggedEvent> expected;
    if (c.reported)
        expected.push_back(Restored(c.negative, c.seen, c.healed, false));
    EXPECT_EQ(Sent(), expected);
}

// In the first row English -3 and French -2 become 0 and German 5 stays, so three languages are
// seen and two healed. In the second, English 4 needs no repair, so `negative` is empty although
// an event is sent. In the third, French 0 fixes the boundary: zero is not negative, so there is
// no event.
INSTANTIATE_TEST_SUITE_P(
    Languages, IndexRepairTest,
    ::testing::Values(RepairCase{"CurrentAndAnother", -3, 5, -2, true, "-3", "en:-3 | de:5 | fr:-2",
                                 "English:-3 | French:-2"},
                      RepairCase{"AnotherOnly", 4, -4, 100, true, "", "en:4 | de:-4", "German:-4"},
                      RepairCase{"None", 4, 1, 0, false, "", "", ""}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressDataServiceTest, TheOtherLanguagesAreRepairedOncePerInstallation) {
    PlayerPrefsExtensions::SetBool(ProgressDataService::INDEXES_HEALED_KEY, true);
    Store(SystemLanguageOrvanta::German, Progress(-4));
    Load();
    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::German), -4);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ProgressDataServiceTest, ARepairWhoseSaveFailsIsReportedAsFailedAndTriedAgainAtTheNextLoad) {
    Store(SystemLanguageOrvanta::English, Progress(-3));
    Store(SystemLanguageOrvanta::German, Progress(-1));
    // Blocked only after the file was stored, since storing goes through the same temporary copy.
    const std::string blocker = BlockSaves(SystemLanguageOrvanta::German);
    Load();

    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::English), 0);
    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::German), -1);
    EXPECT_FALSE(Healed());
    // English was repaired before German failed, so its part is still reported. German appears in
    // neither text: its failed save keeps it out of both lists.
    EXPECT_EQ(Sent(), std::vector<LoggedEvent>{Restored("-3", "en:-3", "English:-3", true)});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, PathOf(SystemLanguageOrvanta::German)));

    engine::io::DeleteFolder(blocker);
    Restart();
    // The service keeps the provider it was given, so both are made anew, provider first.
    progressDataProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
    progressDataService = std::make_shared<ProgressDataService>(progressDataProvider, userDataService);
    Load();
    EXPECT_EQ(StoredIndex(SystemLanguageOrvanta::German), 0);
    EXPECT_TRUE(Healed());
    // English was saved as 0 by the first run, so this time the current language has no negative
    // index and German alone is healed. back() picks the latest event.
    EXPECT_EQ(Sent().back(), Restored("", "en:0 | de:-1", "German:-1", false));
}

TEST_F(ProgressDataServiceTest, ALoadWhoseOwnRepairCannotBeSavedFails) {
    Store(SystemLanguageOrvanta::English, Progress(-3));
    BlockSaves(SystemLanguageOrvanta::English);
    engine::Task<> load = progressDataService->LoadDataAsync();
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_TRUE(load.IsFaulted());
}

TEST_F(ProgressDataServiceTest, ADaysThemesEarnTheTablesPointsUntilTheLocalDayIsOver) {
    // 15:00 at five hours ahead is 10:00 UTC. From 19:00 UTC on, the local date is already the
    // next one, and the test relies on that gap.
    engine::ScopedWallTime zone(engine::TimeZone::Fixed(engine::TimeSpan(5, 0, 0)));  // 15:00 on 1 January
    Load();
    ThemeData theme;
    theme.set_name("Rivers");
    for (int key = 1; key <= 5; ++key) {
        theme.set_key(key);
        progressDataService->CompleteTheme(theme);
    }
    const auto& daily = progressDataService->ProgressData().dailychallengeprogress();
    std::vector<std::int32_t> points;
    for (const auto& completed : daily.completedthemes())
        points.push_back(completed.rankpoints());
    // The points depend on how many themes came before on the same day: none or one gives 150, two
    // gives 250, three or four give 550.
    EXPECT_EQ(points, (std::vector<std::int32_t>{150, 150, 250, 550, 550}));
    EXPECT_EQ(daily.todaycompletedthemes(), 5);
    EXPECT_EQ(daily.completedthemes(4).key(), 5);
    EXPECT_EQ(progressDataService->ProgressData().currentthemeindex(), 5);
    // The local date is stored as if it were UTC: midnight of 1 January UTC, not the instant of
    // local midnight, which is 19:00 UTC on 31 December.
    EXPECT_EQ(daily.lastthemecompletedday().seconds(), engine::DateTime(2026, 1, 1, engine::DateTimeKind::Utc).ToUnixTimeSeconds());
    // CompleteTheme leaves saving to its caller; without this save the next load would find none
    // of the five themes.
    ASSERT_TRUE(Await(progressDataService->SaveProgressDataAsync()));

    clock->Advance(std::chrono::hours(8));  // 23:00 local: the same day
    Await(progressDataService->LoadDataAsync());
    EXPECT_EQ(progressDataService->ProgressData().dailychallengeprogress().completedthemes_size(), 5);

    clock->Advance(std::chrono::hours(2));  // 01:00 local on 2 January, still 1 January in UTC
    Await(progressDataService->LoadDataAsync());
    EXPECT_FALSE(progressDataService->ProgressData().has_dailychallengeprogress());
    // Dropping the record saves without waiting, so a frame is run before the file is read.
    Step();
    EXPECT_FALSE(Await(progressDataProvider->LoadProgressAsync(SystemLanguageOrvanta::English))
                     ->has_dailychallengeprogress());

    progressDataService->CompleteTheme(theme);
    // Moves from 01:00 on 2 January to 01:00 on 3 January, so the theme just completed belongs to
    // a past day. This time the drop comes from the handler, without a load.
    clock->Advance(std::chrono::hours(24));
    progressDataService->HandleNewDayInRealTime();
    EXPECT_FALSE(progressDataService->ProgressData().has_dailychallengeprogress());
    progressDataService->CompleteTheme(theme);
    EXPECT_EQ(progressDataService->ProgressData().dailychallengeprogress().completedthemes(0).rankpoints(),
              150);
}

TEST_F(ProgressDataServiceTest, ReInitLoadsTheLanguageCurrentThenWhateverItIsGiven) {
    Load();
    ProgressData german = Progress(0);
    german.set_currentthemeindex(12);
    Store(SystemLanguageOrvanta::German, german);
    engine::PlayerPrefs::SetInt(AppLocalization::LANGUAGE_PREFS_KEY,
                                static_cast<std::int32_t>(SystemLanguageOrvanta::German));

    Await(progressDataService->ReInit(SystemLanguageOrvanta::French));
    EXPECT_EQ(progressDataService->ProgressData().currentthemeindex(), 12);
    progressDataService->EmergencyUpdateThemeIndex();
    ASSERT_TRUE(Await(progressDataService->SaveProgressDataAsync()));
    // The skip moved 12 to 13, and the save went to the German file, the language loaded last.
    EXPECT_EQ(
        Await(progressDataProvider->LoadProgressAsync(SystemLanguageOrvanta::German))->currentthemeindex(),
        13);
    EXPECT_FALSE(engine::io::FileExists(PathOf(SystemLanguageOrvanta::French)));
    // ReInit loads again, yet the registration made by the first load is not doubled.
    EXPECT_EQ(::Client::Services::Reload::GlobalReinitService::ReinitableEntities().size(), 1u);
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
