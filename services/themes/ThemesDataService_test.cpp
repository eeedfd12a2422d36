/*
 * Drives a ThemesDataService, built with the progress and picture services it depends on, against
 * themes and pictures that each test serves path by path. A test serves part of the road, starts a
 * load, a win, a group change or a language change, and then moves the run forward with Step,
 * Steps, StepUntil or Await. It judges the outcome by the queue's keys, the saved position, the
 * recorded events and the exact paths requested. A path with nothing served brings no theme, which
 * is how a test holds a load open. Restart stands for closing and reopening the game, so a test
 * that needs a state after it must first let that state be saved.
 */
#include "services/themes/ThemesDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "engine/io/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/LocalWallTime.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/testing/PictureBytes.h"
#include "services/textures/TexturesManager.h"
#include "services/themes/testing/ThemeDocuments.h"
#include "services/themes/testing/ThemesContentFixture.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using Client::testing::PictureBytes;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::RemoteConfig::RemoteConfigManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;

// Keeps the arguments as pairs, so a test can check that no report was sent as well as the numbers
// of one that was.
class RecordingProgressionAnalytics final : public IGameplayProgressionAnalytics {
  public:
    void SendMainContentCompleted(std::int32_t levelCount, std::int32_t themeCount) override {
        calls.emplace_back(levelCount, themeCount);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;
};

class RecordingCpaAnalytics final : public ICpaConditionMetAnalyticsService {
  public:
    void LevelCompleted() override { ++levels; }
    int levels = 0;
};

// A position on the road: (group, index, loop index).
struct Position {
    std::string group;
    std::int32_t index;
    // Stays at -1 until a looped theme is loaded; from then on it is the prior of the last looped
    // theme loaded. After a looped theme with prior 7 at main index 2, the next path of group g
    // ends in g/2/7.
    std::int32_t loop;
    std::string Path() const {
        return "db/last-user-themegroup/" + group + "/" + std::to_string(index) + "/" + std::to_string(loop);
    }
};

// Holds the services of one run of the game. The two analytics recorders are handed to every
// service built, so their records carry over a restart, while the event list starts again.
class ThemesDataServiceTest : public testing::ThemesContentFixture {
  protected:
    ThemesDataServiceTest() { StartServices(); }

    // Brings the services up from the bottom: the progress has to be loaded before the themes
    // service uses it, because the road position is read from there. The themes are not loaded
    // here; each test calls LoadDataAsync itself, after the listeners below are attached, so no
    // event of the load is missed.
    void StartServices() {
        progressDataProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
        engine::Task<> folders = progressDataProvider->InitializeAsync();
        Await(folders);
        progressDataService = std::make_shared<ProgressDataService>(progressDataProvider, userDataService);
        engine::Task<> progress = progressDataService->LoadDataAsync();
        Await(progress);
        images = std::make_shared<ThemeImagesDataService>(assets, userDataService);
        service = std::make_shared<ThemesDataService>(levels, progressDataService, userDataService, images,
                                                      progression, cpa);
        // Restart comes through here too. Without the clear, the first run's "first theme" would
        // still be in the list when a test checks that the second run did not wait for one.
        events.clear();
        service->OnFirstThemeLoaded().Add([this] { events.push_back("first theme"); });
        service->OnAllThemesLoaded().Add([this] { events.push_back("all themes"); });
        service->OnLoadDataCompleted().Add([this] { events.push_back("load completed"); });
        service->OnCompletedLevel().Add([this] { events.push_back("level"); });
        service->OnCompletedTheme().Add([this] { events.push_back("theme"); });
    }
    // Ends the run (its pending loads end with it) before the services go, as at the end of the game.
    void Restart() {
        service->Dispose();
        NextRun();
        // The old references are dropped before StartServices runs, because assigning a new shared
        // pointer there would build the new object while the old one was still held.
        service.reset();
        images.reset();
        progressDataService.reset();
        progressDataProvider.reset();
        StartServices();
    }

    // Serves the theme (and its two phone pictures) as the one that follows the position.
    void ServeAt(const Position& position, const pb::ThemeData& theme) {
        // The theme document is found by position, but its pictures are found by group and theme
        // key, so both paths have to be served for one theme.
        Serve(position.Path(), testing::ThemeDocument(theme));
        for (const char* kind : {"mobile_illustration", "icon_mobile_illustration"})
            ServePicture(
                "db/themegroup-id/" + position.group + "/" + kind + "/" + std::to_string(theme.key()),
                PictureBytes(4, 4));
    }
    // Main themes of two levels with keys from `firstKey`, at indexes first..last of the group's road.
    void ServeMainRoad(const std::string& group, std::int32_t first, std::int32_t last,
                       std::int64_t firstKey) {
        // Both ends are included, and the prior equals the index. ServeMainRoad("h", 1, 3, 301)
        // puts keys 301, 302 and 303 at indexes 1, 2 and 3; equal ends, as in 4, 4, serve a single
        // theme.
        for (std::int32_t index = first; index <= last; ++index)
            ServeAt({group, index, -1}, testing::Theme(firstKey + index - first, 2, 1000, false, index));
    }
    // The theme paths requested so far, in order.
    std::vector<std::string> ThemeRequests() const {
        std::vector<std::string> paths;
        // Repeated requests stay in the list, so comparing it whole also shows a position asked
        // for twice. The leading slash is cut off to match the form that Position::Path gives.
        for (const auto& request : server.Requests())
            if (request.path.starts_with("/db/last-user-themegroup/"))
                paths.push_back(request.path.substr(1));
        return paths;
    }
    // Head first. The result is empty both when there is no cache and when the cache holds no
    // themes.
    std::vector<std::int64_t> CachedKeys() const {
        std::vector<std::int64_t> keys;
        if (service->CachedThemes())
            for (const pb::ThemeData& theme : service->CachedThemes()->themesdata())
                keys.push_back(theme.key());
        return keys;
    }
    // Oldest completion first. A missing list and an empty one look the same here, so a test that
    // cares about the difference asks CompletedThemes itself.
    std::vector<std::int64_t> CompletedKeys() const {
        std::vector<std::int64_t> keys;
        if (service->CompletedThemes())
            for (const pb::ThemeData& theme : *service->CompletedThemes())
                keys.push_back(theme.key());
        return keys;
    }
    // This is the live progress, so a value written through it is seen by the service at once, but
    // it outlasts a restart only if it is saved first.
    pb::ProgressData& Progress() { return progressDataService->ProgressData(); }
    engine::Task<> SwitchTo(ThemesDataService::Language language);

    // Loads from a start with no cache up to a full queue of the road g: 0..3 (keys 100..103).
    void LoadFullQueue() {
        // The load completes with its first theme, so the rest of the queue needs a wait of its
        // own. Afterwards the index for loading is 4, the loop index -1, and the events of the
        // load are still in the list.
        ServeMainRoad("g", 0, 3, 100);
        engine::Task<> load = service->LoadDataAsync();
        Await(load);
        StepUntil([&] { return service->AllThemesQueueLoaded(); });
    }
    void CompleteHeadTheme() {
        // Counted once, before the first win: the last win removes the head and sets the level
        // index back to 0, so a count taken inside the loop would be that of the next theme. A
        // two-level head at level index 1 needs one win. There must be a head, since the pointer
        // is used unchecked.
        const int levelsLeft =
            service->GetCurrentLoadedTheme()->levels_size() - service->CurrentThemeLevelIndex();
        for (int i = 0; i < levelsLeft; ++i)
            service->CompleteLevelInTheme(2);
    }

    std::shared_ptr<RecordingProgressionAnalytics> progression =
        std::make_shared<RecordingProgressionAnalytics>();
    std::shared_ptr<RecordingCpaAnalytics> cpa = std::make_shared<RecordingCpaAnalytics>();
    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressDataProvider;
    std::shared_ptr<ProgressDataService> progressDataService;
    std::shared_ptr<ThemeImagesDataService> images;
    std::shared_ptr<ThemesDataService> service;
    std::vector<std::string> events;
};

TEST_F(ThemesDataServiceTest, ANewPlayerWaitsForTheFirstThemeThenTheQueueFillsOneRequestAtATime) {
    ServeMainRoad("g", 0, 3, 100);
    std::vector<std::int32_t> announcedIndexes;
    // The announced index is the one the theme was loaded at, before the position moves on: the
    // fourth theme is announced with 3, while the index for loading ends at 4.
    service->OnLoadedThemeData().Add([&](const pb::ThemeData&, ThemesDataService::Language,
                                         std::int32_t index) { announcedIndexes.push_back(index); });

    engine::Task<> load = service->LoadDataAsync();
    Step();
    EXPECT_FALSE(load.IsCompleted()) << "it waits for the first theme";
    Await(load);
    EXPECT_THAT(events, ElementsAre("first theme", "load completed"));
    EXPECT_EQ(ThemeRequests().front(), "db/last-user-themegroup/g/0/-1");

    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(events, ElementsAre("first theme", "load completed", "all themes"));
    // The exact list shows that each position was asked for once and in order, with none skipped
    // while an earlier one was loading.
    EXPECT_THAT(ThemeRequests(),
                ElementsAre("db/last-user-themegroup/g/0/-1", "db/last-user-themegroup/g/1/-1",
                            "db/last-user-themegroup/g/2/-1", "db/last-user-themegroup/g/3/-1"));
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 101, 102, 103));
    EXPECT_THAT(announcedIndexes, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(service->ThemeIndexForLoading(), 4);
    EXPECT_EQ(service->CachedThemes()->themesdata(2).expectedindex(), 2);
    EXPECT_EQ(service->CachedThemes()->themesdata(2).loopedindex(), -1);
    EXPECT_EQ(service->GetCurrentThemeLevel()->key(), 10000);
}

TEST_F(ThemesDataServiceTest, ARestartTakesTheQueueAndPositionFromTheCacheWithoutWaiting) {
    ServeMainRoad("g", 0, 1, 100);  // the third position does not answer in this run
    engine::Task<> load = service->LoadDataAsync();
    Await(load);
    StepUntil([&] { return CachedKeys().size() == 2; });
    service->CompleteLevelInTheme(3);
    // The win saves progress in the background and returns nothing to await, so a few steps let
    // the save finish before the run ends.
    Steps(5);

    Restart();
    ServeMainRoad("g", 2, 3, 102);
    engine::Task<> restarted = service->LoadDataAsync();
    Await(restarted);
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 101)) << "the queue comes back";
    EXPECT_EQ(service->CurrentThemeLevelIndex(), 1);
    // Two themes were received before the restart, so the refill goes on from index 2 rather than
    // from the start of the road.
    EXPECT_EQ(service->ThemeIndexForLoading(), 2);
    EXPECT_EQ(service->QuantityCompletedLevels(), 1);

    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    // "load completed" is missing as well: a load that finds a playable head in the cache raises
    // neither that event nor "first theme".
    EXPECT_THAT(events, ElementsAre("all themes")) << "no wait for a first theme";
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 101, 102, 103));
    EXPECT_EQ(RequestsFor("db/last-user-themegroup/g/0/-1").size(), 1u) << "asked in the first run only";
    EXPECT_EQ(RequestsFor("db/last-user-themegroup/g/3/-1").size(), 1u);
}

// A change of language as the reload makes it: the language stored, then the services under the themes
// service re-initialised for it; gives the themes service's re-initialisation.
engine::Task<> ThemesDataServiceTest::SwitchTo(ThemesDataService::Language language) {
    engine::PlayerPrefs::SetInt(Orvanta::Localizations::AppLocalization::LANGUAGE_PREFS_KEY,
                                static_cast<std::int32_t>(language));
    engine::Task<> paths = levels->ReInit(language);
    Await(paths);
    engine::Task<> progress = progressDataService->ReInit(language);
    Await(progress);
    engine::Task<> pictures = images->ReInit(language);
    Await(pictures);
    // Unlike the three before it, this task is returned without being awaited, so the caller can
    // watch it stay pending, fail or finish.
    return service->ReInit(language);
}

// With no theme of the new language on the device, the change waits for its first theme a bounded time,
// then gives up with nothing of that language still loading; once the theme can be had the change lands, and
// going back finds the first language's cache.
TEST_F(ThemesDataServiceTest, AChangeOfLanguageWaitsABoundedTimeForItsFirstThemeAndLeavesTheCacheAlone) {
    using Language = ThemesDataService::Language;
    LoadFullQueue();
    Restart();
    engine::Task<> second = service->LoadDataAsync();
    Await(second);
    Orvanta::RemoteConfig::RemoteDefaults german;
    // The group key is the last part of this value: "themes/gde/" gives gde, which then appears in
    // the request paths.
    german.Add("themesSuburlDE",
               std::make_shared<Orvanta::RemoteConfig::RemoteConfigValue>("themes/gde/", "unset"));
    RemoteConfigManager::RegisterValues(german);

    engine::Task<> unanswered = SwitchTo(Language::German);
    // Sixty steps count as one second, so these 540 steps cover nine of the ten seconds and the
    // wait must still be open.
    Steps(60 * (ThemesDataService::REINIT_FIRST_THEME_WAIT_SECONDS - 1));
    EXPECT_FALSE(unanswered.IsCompleted()) << "it waits while the server does not answer";
    StepUntil([&] { return unanswered.IsCompleted(); });
    EXPECT_THROW(unanswered.GetResult(), Client::Services::Reload::ContentUnavailableError);
    // The number of tries made during the wait does not matter; what counts is that it stops
    // growing. The 720 steps below are twelve seconds, longer than the wait itself.
    const std::size_t asked = ThemeRequests().size();
    EXPECT_EQ(ThemeRequests().back(), "db/last-user-themegroup/gde/0/-1");
    Steps(60 * 12);
    EXPECT_EQ(ThemeRequests().size(), asked) << "no request of the language goes on";

    engine::Task<> back = SwitchTo(Language::English);
    Await(back);
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 101, 102, 103)) << "the first language's cache is kept";

    ServeMainRoad("gde", 0, 3, 200);
    engine::Task<> landed = SwitchTo(Language::German);
    // The failed change did not advance the German position, so the load asks for index 0 again
    // and gets key 200.
    Await(landed);
    EXPECT_EQ(service->GetCurrentLoadedTheme()->key(), 200);
    EXPECT_EQ(service->GroupKey(), "gde");
}

TEST_F(ThemesDataServiceTest, WinningTheHeadsLastLevelWithAFullQueueAsksForTheNextTheme) {
    LoadFullQueue();
    // A full queue of 0..3 leaves the index for loading at 4, so this is the position asked for
    // once the head is gone.
    ServeMainRoad("g", 4, 4, 104);
    events.clear();

    service->CompleteLevelInTheme(3);
    EXPECT_THAT(events, ElementsAre("level"));
    EXPECT_EQ(service->CurrentThemeLevelIndex(), 1);
    EXPECT_EQ(service->AnalyticsLevel(), 2);

    service->CompleteLevelInTheme(4);
    // The win of a last level raises "level" before "theme". The checks that follow run without a
    // step in between: removing the head, resetting the level index and recording the completion
    // all happen inside the call, while the refill comes later.
    EXPECT_THAT(events, ElementsAre("level", "theme"));
    EXPECT_THAT(CachedKeys(), ElementsAre(101, 102, 103));
    EXPECT_FALSE(service->AllThemesQueueLoaded());
    EXPECT_EQ(service->CurrentThemeLevelIndex(), 0);
    EXPECT_THAT(CompletedKeys(), ElementsAre(100));
    EXPECT_EQ(service->QuantityCompletedLevels(), 2);
    // The words of both wins are added up: 3 + 4 = 7.
    EXPECT_EQ(service->QuantityCompletedQuests(), 7);
    EXPECT_EQ(cpa->levels, 2);
    EXPECT_EQ(userDataService->CompletedLevelsCount.GetValue(), 2);

    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(CachedKeys(), ElementsAre(101, 102, 103, 104));
    EXPECT_TRUE(progression->calls.empty());
}

TEST_F(ThemesDataServiceTest, LoopedThemesMoveTheLoopIndexAndReachingThemReportsTheMainContentCompleted) {
    // The two main themes move the index from 0 to 2. The first looped theme, served at g/2/-1,
    // leaves it at 2 and sets the loop index to its prior, 7; the next is therefore asked for at
    // g/2/7 and sets it to 8.
    ServeAt({"g", 0, -1}, testing::Theme(100, 1, 1000, false, 4));
    ServeAt({"g", 1, -1}, testing::Theme(101, 1, 1000, false, 5));
    ServeAt({"g", 2, -1}, testing::Theme(200, 1, 1000, true, 7));
    ServeAt({"g", 2, 7}, testing::Theme(201, 1, 1000, true, 8));
    engine::Task<> load = service->LoadDataAsync();
    Await(load);
    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_EQ(service->ThemeIndexForLoading(), 2) << "looped themes leave the main index";
    EXPECT_EQ(Progress().loopindex(), 8);
    const auto& themes = service->CachedThemes()->themesdata();
    // Each theme keeps the position it was asked for with, not the one that follows it: 2 and -1
    // for the first looped theme, 2 and 7 for the second.
    EXPECT_EQ(themes[2].expectedindex(), 2);
    EXPECT_EQ(themes[2].loopedindex(), -1);
    EXPECT_EQ(themes[3].expectedindex(), 2);
    EXPECT_EQ(themes[3].loopedindex(), 7);

    ServeAt({"g", 2, 8}, testing::Theme(202, 1, 1000, true, 9));
    service->CompleteLevelInTheme(1);
    EXPECT_TRUE(progression->calls.empty()) << "the next head is a main theme";
    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_EQ(Progress().loopindex(), 9);
    EXPECT_EQ(service->ThemeIndexForLoading(), 2);

    // This completes theme 101, whose prior is 5, and makes looped theme 200 the head. It is the
    // second level won in all, hence the pair (2, 5).
    service->CompleteLevelInTheme(1);
    EXPECT_THAT(progression->calls, ElementsAre(Pair(2, 5)))
        << "the level total and the completed theme's prior";
    // Nothing is served at this position, so the wait is for the request and not for a full queue.
    StepUntil([&] { return !RequestsFor("db/last-user-themegroup/g/2/9").empty(); });
}

TEST_F(ThemesDataServiceTest, OnlyTheLastThreeThemesCompletedTodayAreKeptUntilTheDayChanges) {
    // Four themes fill the queue, and four more replace those completed below.
    ServeMainRoad("g", 0, 7, 100);
    engine::Task<> load = service->LoadDataAsync();
    Await(load);
    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    StepUntil([&] { return engine::io::FileExists(assets->ThemeImagePath("100_mobile_illustration")); });
    // Theme 100 will be the one dropped, so its big picture has to be loaded now for the later
    // check that it was unloaded to mean anything.
    engine::Task<ThemeImagesDataService::TexturePtr> big = images->GetBigImage(100);
    ASSERT_TRUE(Await(big));

    for (int theme = 0; theme < 4; ++theme) {
        CompleteHeadTheme();
        // Refilling after each theme keeps a head ready for the next round and brings the queue
        // back to four. The fourth completion pushes out 100 and leaves 101, 102 and 103.
        StepUntil([&] { return service->AllThemesQueueLoaded(); });
    }
    EXPECT_THAT(CompletedKeys(), ElementsAre(101, 102, 103));
    EXPECT_EQ(service->CompletedThemesCount(), 3);
    EXPECT_EQ(service->CachedThemesCount(), 4);
    EXPECT_FALSE(Client::Managers::TexturesManager::ContainsTexture("100_mobile_illustration"))
        << "the dropped theme's big picture is unloaded";

    *Progress().mutable_dailychallengeprogress()->mutable_lastthemecompletedday() =
        pb::LocalDateTimeToTimestamp(engine::DateTime::Today().AddDays(-1));
    // The day of the last completion was set to yesterday instead of moving the clock, so the
    // service sees its list as belonging to a past day.
    service->HandleNewDayInRealTime();
    EXPECT_FALSE(service->CompletedThemes()) << "yesterday's themes are gone";
    EXPECT_EQ(service->CompletedThemesCount(), 0);
}

TEST_F(ThemesDataServiceTest, AGroupChangeKeepsAStartedHeadAndRollsTheOthersBack) {
    LoadFullQueue();
    // Index 0 is left out on purpose: the started head keeps that place on the road, and the new
    // group takes over from index 1.
    ServeMainRoad("h", 1, 3, 301);
    service->AddListeners();
    service->CompleteLevelInTheme(2);  // the head is started

    // A new value alone changes nothing; the service reacts to the end of a fetch, which the test
    // raises by hand, first as failed and then as successful.
    SetThemesGroup("h");
    RemoteConfigManager::OnFetchComplete().Invoke(false);
    EXPECT_EQ(service->GroupKey(), "g") << "a failed fetch changes nothing";
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_EQ(service->GroupKey(), "h");
    EXPECT_THAT(CachedKeys(), ElementsAre(100));
    // 4 - 3 = 1, which is the position right after the kept head.
    EXPECT_EQ(service->ThemeIndexForLoading(), 1) << "rolled back by the three dropped themes";
    EXPECT_EQ(service->CurrentThemeLevelIndex(), 1);
    for (std::int64_t dropped : {101, 102, 103})
        EXPECT_FALSE(
            engine::io::FileExists(assets->ThemeImagePath(std::to_string(dropped) + "_mobile_illustration")));

    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 301, 302, 303));
    EXPECT_EQ(RequestsFor("db/last-user-themegroup/h/1/-1").size(), 1u);
    EXPECT_TRUE(RequestsFor("db/last-user-themegroup/h/0/-1").empty());
}

TEST_F(ThemesDataServiceTest, AGroupChangeDropsAHeadNotYetStarted) {
    LoadFullQueue();
    ServeMainRoad("h", 0, 3, 300);
    service->AddListeners();

    SetThemesGroup("h");
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    // With no level won, all four themes are dropped: 4 - 4 = 0. Reaching exactly 0 is within the
    // bounds, so nothing is reported.
    EXPECT_EQ(service->ThemeIndexForLoading(), 0);
    EXPECT_FALSE(service->IsThemeLoaded());
    EXPECT_FALSE(log->Contains("below bounds"));

    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(CachedKeys(), ElementsAre(300, 301, 302, 303));
    EXPECT_EQ(RequestsFor("db/last-user-themegroup/h/0/-1").size(), 1u);
}

TEST_F(ThemesDataServiceTest, ARollBackBelowTheBoundsIsReportedOnceAndLeavesTheIndex) {
    LoadFullQueue();
    service->AddListeners();
    Progress().set_themeindexforloading(2);  // fewer than the themes held

    SetThemesGroup("h");
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_EQ(service->ThemeIndexForLoading(), 0);
    // Four themes are dropped, but the index can go down just twice, from 2 to 0. The other two
    // roll-backs are refused, and the flag set by the first refusal keeps the second out of the
    // log.
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 1u);
    // The message carries group h, so the new key is already in place when the old themes are
    // rolled back.
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Exception,
                      "Attempt to decrement ThemeIndexForLoading below bounds. TIFL=0, LI=-1, CTC=1, Gr=h"));
}

TEST_F(ThemesDataServiceTest, AtLoadAHeadWhoseSavedLevelIsOutsideItIsSkippedWithoutARecord) {
    LoadFullQueue();
    // The head has two levels, so index 5 points outside it. The save is awaited because the next
    // run reads the stored progress, not this object.
    Progress().set_currentthemelevelindex(5);
    engine::Task<bool> saved = progressDataService->SaveProgressDataAsync();
    ASSERT_TRUE(Await(saved));
    Steps(5);

    Restart();
    // Skipping the head does not lower the index for loading, so the free place is filled from
    // index 4.
    ServeMainRoad("g", 4, 4, 104);
    engine::Task<> load = service->LoadDataAsync();
    Await(load);
    EXPECT_THAT(CachedKeys(), ElementsAre(101, 102, 103));
    EXPECT_EQ(service->CurrentThemeLevelIndex(), 0);
    EXPECT_FALSE(Progress().has_dailychallengeprogress()) << "no completion is recorded";
    // The next cached theme can be played at once, so there is no wait, and the skip raises no
    // level or theme event.
    EXPECT_THAT(events, IsEmpty());
    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(CachedKeys(), ElementsAre(101, 102, 103, 104));
}

TEST_F(ThemesDataServiceTest, AtLoadCachedThemesOfAnotherGroupAreAskedForAgainInTheCurrentOne) {
    LoadFullQueue();
    Steps(5);

    Restart();
    // The group changes between the runs, so the validation at load has to notice it, with no
    // fetch event involved. No level of the cached head was won, so that theme goes too and the
    // index returns from 4 to 0.
    SetThemesGroup("h");
    ServeMainRoad("h", 0, 3, 300);
    engine::Task<> load = service->LoadDataAsync();
    Await(load);
    EXPECT_THAT(events, ElementsAre("first theme", "load completed")) << "nothing was left to play";
    StepUntil([&] { return service->AllThemesQueueLoaded(); });
    EXPECT_THAT(CachedKeys(), ElementsAre(300, 301, 302, 303));
    EXPECT_EQ(RequestsFor("db/last-user-themegroup/h/0/-1").size(), 1u);
}

TEST_F(ThemesDataServiceTest, AnalyticsParametersAndCountsWithNothingCached) {
    // Nothing has been loaded: no name, 0 for both keys, and level number 1, as the level index is
    // 0 and the number is one more.
    EXPECT_EQ(service->GetParamsForAnalytics(), std::make_tuple(std::optional<std::string>(), 0, 0, 1));
    EXPECT_EQ(service->CachedThemesCount(), 0);
    EXPECT_EQ(service->CompletedThemesCount(), 0);
    EXPECT_EQ(service->Key(), "basic");
    EXPECT_EQ(service->AnalyticsMode(), "no_mode");
}

TEST_F(ThemesDataServiceTest, ANewerCopyOfTheCurrentThemeReplacesItWhereTheCurrentLevelChanged) {
    LoadFullQueue();
    std::vector<std::string> solutions;
    service->OnSolutionWasChangedInProcess().Add(
        [&](const std::string& solution) { solutions.push_back(solution); });
    // The key and the number of levels stay the same, and 9000 is later than the 1000 of the
    // cached copy. The changed solution is in level 0, the one being played, which is why the
    // event is expected.
    pb::ThemeData newer = testing::Theme(100, 2, 9000);
    newer.mutable_levels(0)->set_solution("CHANGED");
    // The check uses two paths with the group and theme key in them, not the road position: one
    // for the time of the last update and one for the theme itself.
    Serve("db/themegroup/g/100/lastupdate", "9000");
    Serve("db/themegroup-id/g/100", testing::ThemeDocument(newer));

    engine::Task<> check = service->CheckLastUpdateOfCurrentThemeAsync();
    Await(check);
    EXPECT_THAT(solutions, ElementsAre("CHANGED"));
    EXPECT_EQ(service->GetCurrentThemeLevel()->solution(), "CHANGED");
    // The newer copy takes the head's place in the queue; nothing is added, dropped or reordered.
    EXPECT_THAT(CachedKeys(), ElementsAre(100, 101, 102, 103));
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
