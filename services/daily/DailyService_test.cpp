/*
 * Drives the daily service through a fake window, recording screens, alerts and analytics, and a
 * scripted ads controller, with the clock, content and saves coming from the shared fixture. A
 * test puts encrypted documents on the content paths, chooses days and raises the window's events
 * as a player's taps would. It then steps the application until the loads end and compares what
 * the fakes recorded with the saved progress. Documents are put up before the day is chosen, since
 * the choice starts the request. The text and parsing cases near the end call the static helpers,
 * or a service with no collaborators at all.
 */
#include "services/daily/DailyService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/KeyTranslation.h"
#include "core/tools/MainTimer.h"
#include "data/crypto/AESHelper.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "gameplay/fixtures/CommonGameplayStandIns.h"
#include "model/progress/DailyProgress.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/daily/testing/DailyDocuments.h"
#include "services/themes/testing/ThemesContentFixture.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/testing/ShippedTexts.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using ::Client::Scripts::Services::NoInternetPlace;
using engine::DateTime;
using engine::net::testing::TestReply;
using Orvanta::Ads::RewardResult;
using testing::Daily;
using testing::DailyDocument;
using testing::DailyPath;
using testing::DailyStampPath;

// Today on the test's wall clock, and two earlier days of its month.
const DateTime kToday(2026, 3, 18);
// Choose searches the cells of the open page, so a test day has to lie in the month that Open
// shows.
const DateTime kDay5(2026, 3, 5);
const DateTime kDay9(2026, 3, 9);

// Its status is a plain field because the window rewrites it in place when the saved progress has
// changed.
class FakeDay final : public ICalendarNumberDay {
  public:
    FakeDay(DateTime date, CalendarDayStatus status) : date(date), status(status) {}
    DateTime Date() const override { return date; }
    CalendarDayStatus Status() const override { return status; }
    // The window makes cells for its page's own month, so none belongs to a neighbouring one.
    bool IsOtherMonth() const override { return false; }
    void SetHighlighted(bool on) override { highlighted = on; }
    DateTime date;
    CalendarDayStatus status;
    bool highlighted = false;
};

// The window with the month of its page as cells whose looks come from the saved months; it records what the
// service shows on it.
class FakeDailyWindow final : public IDailyWindow {
  public:
    // Clearing the cells destroys them, so a day pointer handed out by an earlier opening is dead
    // from here on. The looks are taken from the progress as it stands at this moment.
    void Init(const DailyWindowData& d) override {
        data = d;
        ++inits;
        days.clear();
        const DateTime first(d.CurrentPageDate.Year(), d.CurrentPageDate.Month(), 1);
        // Ends when adding a day crosses into the next month: a page of March 2026 gets 31 cells,
        // from the 1st to the 31st.
        for (DateTime day = first; day.Month() == first.Month(); day = day.AddDays(1))
            days.push_back(std::make_unique<FakeDay>(day, CalendarDayStatusOf(*d.Data, day, d.MaxDate)));
    }
    void ChoiceTodayCalendarNumberDay(DateTime date, bool) override {
        // Goes from the last cell backwards to find the latest playable day that is not after the
        // date. With the 18th completed and the 17th still locked, the 17th is chosen. When every
        // day up to the date is completed or has no status, no event is raised.
        for (auto it = days.rbegin(); it != days.rend(); ++it)
            if ((*it)->date <= date && (*it)->status != CalendarDayStatus::None &&
                (*it)->status != CalendarDayStatus::Completed) {
                dayChosen.Invoke(it->get());
                return;
            }
    }
    // Stands for a tap on a cell. A date outside the open page raises nothing.
    void Choose(DateTime date) {
        for (auto& day : days)
            if (day->date == date) {
                // Tests change the progress after the window has opened, so the look is worked out
                // again before the service sees the cell; otherwise a day just put in progress
                // would still arrive as locked.
                day->status = CalendarDayStatusOf(*data.Data, date, data.MaxDate);
                dayChosen.Invoke(day.get());
            }
    }
    void SetCurrentDate(DateTime date) override { currentDate = date; }
    void SetButtonDescriptionText(const std::string& text) override { description = text; }
    void SetIconState(CalendarDayStatus status) override { icon = status; }
    void SetProgressState(bool wasStarted) override { started = wasStarted; }
    void SetStartButtonInteractable(bool on) override { interactable = on; }
    void SetButtonLoaderVisible(bool on) override { loader = on; }
    // Ends the waiting look in one call: the button can be pressed again and the loader is gone.
    void EnableButtonLoader() override {
        interactable = true;
        loader = false;
    }
    void SetHideAnimationToPos() override {}
    void UpdateCalendarDayStatus(DateTime date) override { updatedDays.push_back(date); }
    void UpdateTrophiesBar() override { ++trophyRedraws; }
    // Null is enough here, since the fake claim pop-up ignores its sprite.
    std::shared_ptr<engine::ui::Sprite> TrophyIcon(std::int32_t) const override { return nullptr; }
    // The events belong to the window and are given out by reference, so a test's Invoke reaches
    // the handlers the service added. They survive a new Init; handlers left from an earlier
    // opening would run a second time.
    engine::Event<ICalendarNumberDay*>& OnDayChosen() override { return dayChosen; }
    engine::Event<>& OnPlayClicked() override { return play; }
    engine::Event<>& OnSettingsClicked() override { return settings; }
    engine::Event<>& OnBackClicked() override { return back; }
    engine::Event<>& OnDestroyed() override { return destroyed; }
    engine::Event<std::int32_t, DateTime>& OnTrophyClicked() override { return trophy; }
    engine::Event<>& OnPlayAudioClick() override { return audio; }
    engine::Event<>& OnAllDaysCompleted() override { return allCompleted; }

    DailyWindowData data;
    int inits = 0;
    std::vector<std::unique_ptr<FakeDay>> days;
    DateTime currentDate;
    std::string description;
    CalendarDayStatus icon = CalendarDayStatus::None;
    bool started = false;
    // Starts as true, so a test that finds it false knows that the service switched it off.
    bool interactable = true;
    bool loader = false;
    std::vector<DateTime> updatedDays;
    int trophyRedraws = 0;
    engine::Event<ICalendarNumberDay*> dayChosen;
    engine::Event<> play, settings, back, destroyed, audio, allCompleted;
    engine::Event<std::int32_t, DateTime> trophy;
};

// Owns one window for all openings, so the service gets the same pointer each time.
class RecordingDailyScreens final : public IDailyScreens {
  public:
    IDailyWindow* GetDailyWindow() override { return &window; }
    void ReplaceCurrent(IDailyWindow&) override { ++shown; }
    void CloseDailyWindow() override { ++closed; }
    void OpenTrophyClaimPopup(std::shared_ptr<engine::ui::Sprite>, const std::string& text,
                              std::function<void(const std::string&)>, std::function<void()> claimed) override {
        claimTexts.push_back(text);
        // The callback is kept instead of run, which lets the test decide when the player claims.
        claim = std::move(claimed);
    }
    void CloseLoadingLevelPopup() override { ++loadingClosed; }
    bool StartDailyGame(bool isNewGame) override {
        // The size of the list tells how often a game was started, and each entry whether it was
        // started as a new one.
        games.push_back(isNewGame);
        return true;
    }
    FakeDailyWindow window;
    int shown = 0;
    int closed = 0;
    int loadingClosed = 0;
    std::vector<std::string> claimTexts;
    std::function<void()> claim;
    std::vector<bool> games;
};

// The callback of the no-internet alert is dropped, so no retry follows it. The loading pop-up is
// returned as null; its closing is counted by the screens instead.
class RecordingAlerts final : public ::Client::Scripts::Services::IAlertPopups {
  public:
    void ShowNoInternet(NoInternetPlace place, std::function<void()>) override { noInternet.push_back(place); }
    void ShowNoVideoAvailableWindow(NoInternetPlace) override {}
    ::Client::Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(NoInternetPlace place,
                                                                        std::function<void()> onClose) override {
        loading.push_back(place);
        closeLoading = std::move(onClose);
        return nullptr;
    }
    std::vector<NoInternetPlace> noInternet;
    std::vector<NoInternetPlace> loading;
    std::function<void()> closeLoading;
};

// Each pair is the trophy's type, counted from 1, and the calendar month: the second trophy of
// March is {2, 3}.
class RecordingTrophies final : public ::Client::Analytics::WindowsAnalyticsService {
  public:
    void SendTrophyAchieved(std::int32_t type, std::int32_t month) override {
        achieved.push_back({type, month});
    }
    void SendTrophyClaimed(std::int32_t type, std::int32_t month) override { claimed.push_back({type, month}); }
    std::vector<std::pair<std::int32_t, std::int32_t>> achieved;
    std::vector<std::pair<std::int32_t, std::int32_t>> claimed;
};

class DailyServiceTest : public Scripts::DataManger::testing::ThemesContentFixture {
  protected:
    DailyServiceTest() {
        // Noon UTC falls on 18 March for local offsets from -12:00 to just under +12:00, so kToday
        // does not depend on the machine's zone within that range.
        clock->Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 18} + std::chrono::hours(12));
        // Set before the services start, here and in Restart, so that each run begins with the
        // reachability the test controls.
        app->GetPlatform().network = network;
        Online(true);
        StartServices();
    }

    // Builds one run in the order of need: remote values, saves, features, then the daily service.
    // Each task is awaited before the next object is built on its result.
    void StartServices() {
        using namespace Orvanta::RemoteConfig;
        RemoteDefaults defaults;
        defaults.Add("dailyGroupEN", std::make_shared<RemoteConfigValue>("d", "unset"));
        defaults.Add("dailyGoalsGroupEN", std::make_shared<RemoteConfigValue>("", "unset"));
        defaults.Add("quizGroupEN", std::make_shared<RemoteConfigValue>("", "unset"));
        defaults.Add("enableClasses", std::make_shared<RemoteConfigValue>(false, "unset"));
        defaults.Add("trophyLevels", std::make_shared<RemoteConfigValue>(trophyLevels, "unset"));
        defaults.Add("levelsCountForDaily", std::make_shared<RemoteConfigValue>(unlockCount, "unset"));
        // Has to come before LoadLocalDataAsync, which takes the unlock threshold from the remote
        // configuration.
        RemoteConfigManager::RegisterValues(defaults);
        progressProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
        engine::Task<> folders = progressProvider->InitializeAsync();
        Await(folders);
        progress = std::make_shared<ProgressDataService>(progressProvider, userDataService);
        engine::Task<> loaded = progress->LoadDataAsync();
        Await(loaded);
        features = std::make_shared<FeaturesStateService>();
        engine::Task<> featuresReady = features->InitializeAsync();
        Await(featuresReady);
        // The null is the audio manager; no test here checks sounds.
        service = std::make_shared<DailyService>(progress, levels, userDataService, screens, features, settings,
                                                 alerts, nullptr, analytics, ads);
        engine::Task<> local = service->LoadLocalDataAsync();
        Await(local);
    }

    // The next run of the application over the same data, once the saves have ended.
    void Restart() {
        Steps(10);
        // The service holds shares of the objects reset after it, so it goes first; while it
        // lived, they would not be destroyed.
        service.reset();
        features.reset();
        progress.reset();
        progressProvider.reset();
        NextRun();
        app->GetPlatform().network = network;
        StartServices();
    }

    void Online(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
    // Puts up the puzzle and its stamp with the same update time, so a cached copy of this day
    // counts as current. The delay holds back the puzzle alone. A test that needs a newer server
    // copy replaces both documents with ServeRaw.
    void ServeDay(DateTime day, std::int64_t lastUpdateMs = 1000, std::chrono::milliseconds delay = {}) {
        ServeRaw(DailyPath(day), TestReply()
                                     .Body(Orvanta::Core::DataManager::AESHelper::EncryptTheme(
                                         DailyDocument(Daily(day, 4, lastUpdateMs))))
                                     .Delay(delay));
        ServeRaw(DailyStampPath(day), TestReply().Body(Orvanta::Core::DataManager::AESHelper::EncryptTheme(
                                          std::to_string(lastUpdateMs))));
    }
    void Open(bool back = false) {
        service->OpenDailyWindow([this] { ++menus; }, false, back);
    }
    // Opens the window and chooses the day, then waits for the loads it starts.
    void OpenOn(DateTime day) {
        // Opening chooses a day by itself, today on a first opening, and the choice below moves on
        // from it. This returns without waiting; a test that needs the puzzle calls WaitForCache
        // next.
        Open();
        Window().Choose(day);
    }
    void WaitForCache(DateTime day) {
        // The cache is keyed by midnight's ticks, and the test dates are built without a time, so
        // their own ticks are the key.
        StepUntil([&] { return service->CachedDailyList().dailydata().contains(day.Ticks()); });
    }
    FakeDailyWindow& Window() { return screens->window; }
    // Gives the live saved data, not a copy: what a test writes here the service reads, and the
    // other way round. The reference ends with the run, as Restart replaces the progress service.
    pb::DailyProgressData& Progress() { return *progress->ProgressData().mutable_dailyprogressdata(); }
    // Each win books five words, so four wins add 4 levels and 20 words to the statistics.
    void Win(int times) {
        for (int i = 0; i < times; ++i)
            service->CompleteDailyLevel(5);
    }

    // The member initializers run before the constructor's body, so StartServices already finds
    // these two values. A later change takes effect at the next Restart.
    std::string trophyLevels = "10,40,70";
    std::int32_t unlockCount = -1;
    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<RecordingDailyScreens> screens = std::make_shared<RecordingDailyScreens>();
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
    std::shared_ptr<GameLifecycle::testing::ScriptedSettingsService> settings =
        std::make_shared<GameLifecycle::testing::ScriptedSettingsService>();
    std::shared_ptr<RecordingTrophies> analytics = std::make_shared<RecordingTrophies>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads = std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    // Restart drops these four and StartServices builds them anew. The fakes above live on, and
    // their records add up across runs.
    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressProvider;
    std::shared_ptr<ProgressDataService> progress;
    std::shared_ptr<FeaturesStateService> features;
    std::shared_ptr<DailyService> service;
    int menus = 0;
};

TEST_F(DailyServiceTest, AFirstOpeningShowsTodaysMonthChoosesTodayAndFetchesItsPuzzle) {
    ServeDay(kToday);
    Open();

    EXPECT_EQ(screens->shown, 1);
    EXPECT_EQ(Window().data.CurrentPageDate, kToday);
    EXPECT_EQ(Window().data.MaxDate, kToday);
    EXPECT_EQ(Window().data.TrophyGoals, (std::vector<std::int32_t>{10, 40, 70}));
    // The level panel is filled when the player comes back from a level, and this is a plain
    // opening.
    EXPECT_FALSE(Window().data.DailyPanelData);
    EXPECT_EQ(service->CurrentDate(), kToday);
    EXPECT_EQ(Window().description, service->GetCurrentDailyDateTitle());
    // Nothing is saved for today yet, so the day is shown as locked and not started.
    EXPECT_EQ(Window().icon, CalendarDayStatus::Locked);
    EXPECT_FALSE(Window().started);

    WaitForCache(kToday);
    ASSERT_NE(service->GetCurrentDailyTheme(), nullptr);
    EXPECT_EQ(service->GetCurrentDailyTheme()->name(), "Day 2026-03-18");
    // The day has not been started, yet the current level is already the first one.
    EXPECT_EQ(service->GetCurrentDailyLevel()->solution(), "SOLUTION0");
    EXPECT_TRUE(RequestsFor(DailyStampPath(kToday)).empty()) << "a fresh puzzle needs no stamp check";

    // The cache outlives the run: the next opening only checks the stamp.
    Restart();
    Open();
    StepUntil([&] { return RequestsFor(DailyStampPath(kToday)).size() == 1; });
    // Gives an unwanted second fetch time to show up before the count is read.
    Steps(10);
    // The one request counted is the fetch of the first run.
    EXPECT_EQ(RequestsFor(DailyPath(kToday)).size(), 1u) << "the cached puzzle is not fetched again";
    EXPECT_NE(service->GetCurrentDailyTheme(), nullptr);
}

TEST_F(DailyServiceTest, ANewerServerCopyOfACachedDayReplacesItsLevelAndTellsTheGame) {
    ServeDay(kDay5, 1000);
    OpenOn(kDay5);
    WaitForCache(kDay5);
    std::vector<std::string> solutions;
    // Added once the old copy is cached, so the list holds what the later check finds.
    service->OnSolutionWasChangedInProcess().Add([&](const std::string& s) { solutions.push_back(s); });

    pb::DailyData newer = Daily(kDay5, 4, 9000);
    // Level 0 is the one the player is on, and its solution is the single text that differs, so
    // one solution event is expected.
    newer.mutable_levels(0)->set_solution("CHANGED");
    ServeRaw(DailyPath(kDay5),
             TestReply().Body(Orvanta::Core::DataManager::AESHelper::EncryptTheme(DailyDocument(newer))));
    // The stamp of 9000 against the cached 1000 is what makes the service fetch the puzzle again.
    ServeRaw(DailyStampPath(kDay5),
             TestReply().Body(Orvanta::Core::DataManager::AESHelper::EncryptTheme("9000")));
    ServeDay(kDay9);
    Window().Choose(kDay9);
    // The way over the 9th makes the 5th a new choice. Its puzzle is cached by now, so this choice
    // checks the stamp instead of loading the day as missing.
    Window().Choose(kDay5);
    StepUntil([&] { return !solutions.empty(); });
    EXPECT_EQ(solutions, std::vector<std::string>{"CHANGED"});
    EXPECT_EQ(service->GetCurrentDailyLevel()->solution(), "CHANGED");
}

// Play on a locked day shows the ad; every answer but a cancel unlocks the day and starts it.
TEST_F(DailyServiceTest, TheUnlockByEveryRewardResult) {
    struct Case {
        RewardResult result;
        bool unlocks;
    };
    const Case cases[] = {{RewardResult::Finished, true},
                          {RewardResult::DisabledVideo, true},
                          {RewardResult::Canceled, false},
                          {RewardResult::NotReady, true}};
    ServeDay(kDay5);
    OpenOn(kDay5);
    WaitForCache(kDay5);
    // Each ad now waits for AnswerRewarded, which lets every case give its own result after Play.
    ads->HoldAnswers();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Locks the day again. Without this, the unlock of the first case would last, the next
        // Play would ask for no ad and there would be nothing to answer.
        Progress().Clear();
        screens->games.clear();
        std::vector<std::int32_t> changes;
        const engine::HandlerId id =
            service->OnDailyDateChanged().Add([&](DateTime, std::int32_t p) { changes.push_back(p); });
        Window().play.Invoke();
        ASSERT_TRUE(ads->AnswerRewarded(c.result));
        // 0 means unlocked with no level won; -1 means that the date has no record.
        EXPECT_EQ(pb::GetProgressByDate(Progress(), kDay5), c.unlocks ? 0 : -1);
        EXPECT_EQ(screens->games, c.unlocks ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(changes, c.unlocks ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
        // The handler refers to this round's list, which ends with the round, so it must not stay
        // for the next one.
        service->OnDailyDateChanged().Remove(id);
    }
    EXPECT_EQ(ads->RewardedPlacements().back(), "daily_unlock");

    // The paid unlock sticks: a second Play asks for no ad.
    const size_t adsBefore = ads->RewardedPlacements().size();
    screens->games.clear();
    Progress().Clear();
    Window().play.Invoke();
    ASSERT_TRUE(ads->AnswerRewarded(RewardResult::Finished));
    // The day is in progress now, so this Play starts the second game directly: two games for one
    // more ad.
    Window().play.Invoke();
    EXPECT_EQ(ads->RewardedPlacements().size(), adsBefore + 1);
    EXPECT_EQ(screens->games.size(), 2u);
}

TEST_F(DailyServiceTest, PlayOfflineShowsTheAlertAndAsksForNoAd) {
    ServeDay(kDay5);
    OpenOn(kDay5);
    WaitForCache(kDay5);
    // The connection goes after the puzzle is cached, so the alert is due to being offline and not
    // to missing data.
    Online(false);
    Window().play.Invoke();
    EXPECT_EQ(alerts->noInternet, std::vector<NoInternetPlace>{NoInternetPlace::StartDaily});
    EXPECT_TRUE(ads->RewardedPlacements().empty());
    EXPECT_TRUE(screens->games.empty());
}

// A slow puzzle: four one-second ticks, then the levels pop-up; the late puzzle closes it and starts the game.
TEST_F(DailyServiceTest, ASlowLoadEndsInTheLevelsPopUpAndTheLatePuzzleStartsTheGame) {
    // The delay has to outlast the four ticks below; a puzzle that came sooner would leave nothing
    // for the pop-up to wait for.
    ServeDay(kDay5, 1000, std::chrono::milliseconds(1500));
    Open();
    // A day in progress needs no ad, so Play goes straight to the wait. It is added before the
    // choice, which reads the day's look from the progress.
    pb::AddInProgressDate(Progress(), kDay5, 0);
    Window().Choose(kDay5);
    Window().play.Invoke();
    EXPECT_FALSE(Window().interactable);
    EXPECT_TRUE(Window().loader);
    // The game's one-second ticks, counted after the service's own handler has run.
    int ticks = 0;
    std::vector<size_t> popUpsAtTick;
    Orvanta::Core::Tools::MainTimer::EverySecondTime().Add([&] {
        ++ticks;
        popUpsAtTick.push_back(alerts->loading.size());
    });
    // The limit of ten steps keeps the test from hanging if the timer does not tick.
    for (int i = 0; i < 10 && ticks < 4; ++i)
        Step(1.0f);
    // With LOADING_TICKS at 4, three ticks pass without a pop-up and the fourth opens it.
    EXPECT_EQ(popUpsAtTick, (std::vector<size_t>{0, 0, 0, 1}));
    EXPECT_EQ(alerts->loading, std::vector<NoInternetPlace>{NoInternetPlace::StartDaily});
    EXPECT_FALSE(Window().loader);

    StepUntil([&] { return !screens->games.empty(); });
    EXPECT_EQ(screens->loadingClosed, 1);
    EXPECT_EQ(screens->games, std::vector<bool>{true});
}

TEST_F(DailyServiceTest, AnotherDayChosenDuringASlowLoadStopsItAndItIsNotCached) {
    ServeDay(kDay5, 1000, std::chrono::milliseconds(300));
    ServeDay(kDay9);
    OpenOn(kDay5);
    // Lets the load of the 5th get under way before the other day is chosen.
    Step();
    Window().Choose(kDay9);
    WaitForCache(kDay9);
    // Leaves time for the delayed answer, so that its absence from the cache shows a dropped load
    // and not a late one.
    Steps(40);
    EXPECT_FALSE(service->CachedDailyList().dailydata().contains(kDay5.Ticks()));
    EXPECT_EQ(service->CurrentDate(), kDay9);
}

TEST_F(DailyServiceTest, TheFourthWonLevelCompletesTheDayAndPlayThenDoesNothing) {
    ServeDay(kDay5);
    OpenOn(kDay5);
    WaitForCache(kDay5);
    pb::AddInProgressDate(Progress(), kDay5, 0);
    std::vector<std::int32_t> completions;
    service->OnDailyLevelComplete().Add([&](DateTime, std::int32_t p) { completions.push_back(p); });
    Win(4);
    // The event carries the progress after the win: a day that starts at 0 reports 1 to 4, and 4
    // completes it.
    EXPECT_EQ(completions, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(pb::IsDateCompleted(Progress(), kDay5));
    EXPECT_EQ(service->QuantityCompletedLevels(), 4);
    EXPECT_EQ(service->QuantityCompletedQuests(), 20);

    // A completed day has nothing left to unlock or to play, so neither an ad nor a game follows.
    Window().play.Invoke();
    EXPECT_TRUE(screens->games.empty());
    EXPECT_TRUE(ads->RewardedPlacements().empty());
}

// Trophy thresholds "10,40,70": the won level that makes the month's count exactly a threshold sends it.
TEST_F(DailyServiceTest, ATrophyIsAchievedOnTheExactCountAndClaimedOnce) {
    Open();
    // No puzzle is put up in this test: the wins are booked by the chosen date. Ten completed days
    // of four levels make 40.
    for (int day = 1; day <= 10; ++day)
        pb::AddCompletedDate(Progress(), DateTime(2026, 3, day));
    pb::AddInProgressDate(Progress(), kToday, 0);  // 40 levels of ten completed days, today's to win
    Window().Choose(kToday);
    Win(1);
    // The win moves the count from 40 to 41. The threshold of 40 was reached by the setup and not
    // by a win, so nothing is sent.
    EXPECT_TRUE(analytics->achieved.empty()) << "41";

    pb::DailyProgressData& daily = Progress();
    daily.mutable_progressdata()->clear();
    for (int day = 1; day <= 9; ++day)
        pb::AddCompletedDate(daily, DateTime(2026, 3, day));
    // Nine days make 36 levels and three of today's make 39. The next win gives exactly 40, the
    // second threshold, hence type 2 in month 3.
    pb::AddInProgressDate(daily, kToday, 3);
    Win(1);
    EXPECT_EQ(analytics->achieved, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));

    std::vector<DateTime> claims;
    service->OnClaimedTrophy().Add([&](DateTime date) { claims.push_back(date); });
    // The window counts trophies from 0, so index 1 is the goal of 40, which the analytics report
    // as type 2.
    Window().trophy.Invoke(1, kToday);
    // Stops the test when no pop-up was opened, because calling the empty callback below would
    // throw.
    ASSERT_EQ(screens->claimTexts.size(), 1u);
    screens->claim();
    EXPECT_EQ(analytics->claimed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
    std::vector<bool> flags;
    pb::GetReceivedTrophies(Progress(), kToday, flags);
    // One flag for each goal, in the order 10, 40, 70.
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(claims, std::vector<DateTime>{kToday});
    EXPECT_EQ(Window().trophyRedraws, 1);
}

// A daily service whose chosen date the test sets.
class DatedDailyService final : public DailyService {
  public:
    // All ten collaborators are null, so construction, the title and destruction must work without
    // them. The title has to take its date from the virtual CurrentDate, as the base class's own
    // chosen date stays at MinValue.
    explicit DatedDailyService(DateTime date)
        : DailyService(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
          _date(date) {}
    DateTime CurrentDate() const override { return _date; }

  private:
    DateTime _date;
};

// Knows one month name; any other key gives itself.
class MonthName final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    MonthName(std::string key, std::string name) : _key(std::move(key)), _name(std::move(name)) {}
    std::string TranslateKey(std::string_view key, bool) override {
        // A wrong key shows up in the title: asking for "month_3" in March would give "mon 5,
        // 2026".
        return key == _key ? _name : std::string(key);
    }

  private:
    std::string _key;
    std::string _name;
};

// The daily screens title the chosen date with the month of the game language, cut to three characters
// whatever their bytes; the month keys count from 0.
TEST(DailyServiceTitles, TheDateTitleShortensTheTranslatedMonth) {
    struct Case {
        DateTime date;
        std::string monthKey;
        std::string monthName;
        std::string title;
    };
    // The key's number is the month less one: March is 3, so "month_2". A Cyrillic letter takes
    // two bytes in UTF-8, so "янв" is six bytes, and a cut after three bytes would split the
    // second letter. "Dez" is already three characters long and stays whole.
    for (const Case& c : {Case{{2026, 3, 5}, "month_2", "March", "Mar 5, 2026"},
                          Case{{2026, 1, 31}, "month_0", "январь", "янв 31, 2026"},
                          Case{{2027, 12, 1}, "month_11", "Dez", "Dez 1, 2027"}}) {
        SCOPED_TRACE(c.title);
        MonthName name(c.monthKey, c.monthName);
        // The translator is declared first and so outlives this guard, which is destroyed before
        // it at the end of each round.
        Orvanta::Core::Tools::ScopedKeyTranslator installed(name);
        EXPECT_EQ(DatedDailyService(c.date).GetCurrentDailyDateTitle(), c.title);
    }
}

TEST_F(DailyServiceTest, TheTrophyCountKeyFollowsTheLastDigits) {
    // A last digit of 1 gives the plain key and 2 to 4 give "_1", except that 11, 12, 14 and 111
    // fall under "_2" with 0 and 5. A negative count goes by its digits without the sign, so -1 is
    // treated like 1.
    const std::map<std::string, std::vector<std::int32_t>> cases = {
        {"trophy_levels", {1, 21, 101, -1}},
        {"trophy_levels_1", {2, 23, 104}},
        {"trophy_levels_2", {0, 5, 11, 12, 14, 111}},
    };
    for (const auto& [key, counts] : cases)
        for (std::int32_t count : counts)
            EXPECT_EQ(DailyService::TrophyLevelsKey(count), key) << count;
}

TEST(DailyServiceTexts, EveryShippedTableTranslatesTheTrophyTexts) {
    // Ends the test when a key is missing from a table, since the lookups below use their results
    // without a check.
    ASSERT_NO_FATAL_FAILURE(Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates(
        {"of", "trophy_text", "trophy_levels", "trophy_levels_1", "trophy_levels_2"}));
    for (auto language : Orvanta::Localizations::AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = Orvanta::Localizations::AppLocalization::GetLanguageString(language);
        const Orvanta::Localizations::testing::ShippedTexts table(code);
        // The sentence needs two places, {0} and {1}, for the count and the month; the count texts
        // need {0} alone.
        EXPECT_NE(table.Find("trophy_text")->find("{1}"), std::string::npos) << code;
        for (const char* key : {"trophy_text", "trophy_levels", "trophy_levels_1", "trophy_levels_2"})
            EXPECT_NE(table.Find(key)->find("{0}"), std::string::npos) << code << ": " << key;
    }
}

TEST_F(DailyServiceTest, TheRemoteTrophyGoalsStandOnlyAsThreeAscendingPositiveNumbers) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> parsed;
        std::vector<std::int32_t> used;
    };
    // Parsing and judging are separate steps. "10,x,70" loses a piece and, with two goals left,
    // falls back to the default. "0,1,2" parses fully but fails on the zero. 99999999999 is above
    // the 32-bit maximum of 2147483647 and is skipped like a word.
    const std::vector<Case> cases = {
        {"10,40,70", {10, 40, 70}, {10, 40, 70}},
        {" 5 , 8,+12", {5, 8, 12}, {5, 8, 12}},
        {"10,x,70", {10, 70}, {10, 40, 70}},
        {"", {}, {10, 40, 70}},
        {"70,40,10", {70, 40, 10}, {10, 40, 70}},
        {"0,1,2", {0, 1, 2}, {10, 40, 70}},
        {"1,2,3,4", {1, 2, 3, 4}, {10, 40, 70}},
        {"99999999999,1,2", {1, 2}, {10, 40, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DailyService::ParseGoals(c.text), c.parsed);
        EXPECT_EQ(DailyService::TrophyGoalsOf(c.text), c.used);
    }
}

TEST_F(DailyServiceTest, TheUnlockCountAndTheStatisticsRow) {
    EXPECT_TRUE(service->IsUnlocked()) << "the default count -1 opens the puzzles at once";
    EXPECT_EQ(service->CountOfLevelsForUnlockDaily(), -1);
    EXPECT_TRUE(service->IsEnable());
    EXPECT_EQ(service->Key(), "daily");

    unlockCount = 3;
    Restart();
    EXPECT_FALSE(service->IsUnlocked());
    EXPECT_EQ(service->CountOfLevelsForUnlockDaily(), 3);
    EXPECT_FALSE(service->IsEnable());
    // The completed levels are read at each call, so the puzzles open without another load.
    userDataService->CompletedLevelsCountAdd(3);
    EXPECT_TRUE(service->IsUnlocked());

    Open();
    pb::AddInProgressDate(Progress(), kToday, 2);
    Win(1);
    // The two levels set up above are not counted here: the total grows with booked wins and is
    // not added up from the dates. The day's own progress is 3, so AnalyticsLevel gives 3 + 1 = 4.
    EXPECT_EQ(service->QuantityCompletedLevels(), 1);
    EXPECT_EQ(service->QuantityCompletedQuests(), 5);
    EXPECT_EQ(service->AnalyticsLevel(), 4);
}

TEST_F(DailyServiceTest, BackFromALevelOpensTheLevelPanelAndBackLeadsToTheMenu) {
    ServeDay(kDay5);
    OpenOn(kDay5);
    pb::AddInProgressDate(Progress(), kDay5, 0);
    Win(2);
    Open(true);
    // Guards the optional value that the next lines read.
    ASSERT_TRUE(Window().data.DailyPanelData);
    EXPECT_EQ(Window().data.DailyPanelData->CountOfCompletedLevels, 2);
    EXPECT_EQ(Window().data.DailyPanelData->Date, kDay5);
    // The page follows the day that was played, not today.
    EXPECT_EQ(Window().data.CurrentPageDate, kDay5);

    Window().back.Invoke();
    // The window was opened twice on the same events, so a single call shows that the handlers of
    // the first opening were removed.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(screens->closed, 1);
    EXPECT_EQ(ads->InterstitialPlacements().back(), "main");
    // Closing the fake window does not raise its destroyed event, so the service still follows it
    // and handles this click.
    Window().settings.Invoke();
    EXPECT_EQ(settings->openings, std::vector<Scripts::Data::Place>{Scripts::Data::Place::Daily});
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
