/*
 * Drives the service through whole runs of the game, with the ad answers scripted, the splash
 * recorded and the clock under the tests' control. Start brings up the remote configuration and
 * the user record, then loads the service and lets it listen; GameRun collects the events it
 * raises in lists that the tests compare. Fetch delivers new remote values to a running service,
 * Restart begins a new run over the same data, and NewDevice begins with none. Service() needs a
 * run, so it can be used only after Start.
 */
#include "services/hintsreward/HintsRewardService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/SessionManager.h"
#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/testing/RestartFixture.h"
#include "engine/time/WallClock.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace Hints = ::Client::DataManger::AppDataProvider::Hints;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Orvanta::Ads::RewardResult;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using Scripts::Data::Notifications::ClientNotification;
using Scripts::Data::Notifications::IClientNotification;
using Scripts::Data::Notifications::NotificationId;

// Records each splash it is asked for and plays its sound at once.
class RecordingSplash final : public IGiftSplashOpener {
  public:
    void OpenFreeGift(Orvanta::UI::WindowsManager&, std::int32_t count, std::function<void()> playSound) override {
        counts.push_back(count);
        // Played within the call, so a test can count the playing sound right after a claim.
        playSound();
    }
    std::vector<std::int32_t> counts;
};

std::shared_ptr<Orvanta::Core::Audio::AudioManager> GiftSound(std::shared_ptr<Orvanta::Ads::IAdsController> ads) {
    using namespace Orvanta::Core::Audio;
    auto sounds = std::make_shared<SoundsConfig>();
    // The key has to equal the service's GIFT_SOUND, or the claim would find no clip to play.
    sounds->Sounds.insert_or_assign("shopHint", std::make_shared<engine::AudioClip>("shopHint", 2.0f));
    auto dataModel = std::make_shared<DataModel::AudioManagerDataModel>();
    dataModel->Load();
    auto audio = std::make_shared<AudioManager>(
        std::make_shared<SoundsLibrary>(std::vector{sounds}, std::vector<std::shared_ptr<ModuleSoundsConfig>>{}),
        dataModel, std::move(ads));
    audio->Initialize();
    return audio;
}

// What one run of the game holds: the user record, the balances, the sound, a window manager, the service.
struct GameRun {
    // The members are built in this order and depend on it: the ads come before the sound and the
    // service, the provider before the user record, and the service after all it is given.
    Orvanta::UI::testing::WindowsScene windows;
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<UserDataService::UserDataProvider> userProvider =
        std::make_shared<UserDataService::UserDataProvider>();
    std::shared_ptr<UserDataService> user = std::make_shared<UserDataService>(userProvider);
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints =
        std::make_shared<Currencies::DefaultHintCurrencyManager>(
            std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audio = GiftSound(ads);
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    // The window manager belongs to the scene, so it is passed as a shared pointer with an empty
    // owner, which never deletes it.
    std::shared_ptr<HintsRewardService> service = std::make_shared<HintsRewardService>(
        user, std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), windows.manager), hints, ads,
        std::make_shared<::Client::Analytics::WindowsAnalyticsService>(), audio, splash);

    std::vector<bool> changes;
    std::vector<TimeSpan> timers;
    // Plans and cancels share one list, so their order among each other can be checked too.
    std::vector<std::string> notifications;

    // Subscribed before LoadData runs, so the readiness it raises at the start is recorded as the
    // first change.
    GameRun() {
        service->OnChangeFreeHint().Add([this](bool ready) { changes.push_back(ready); });
        service->OnTimerUpdated().Add([this](TimeSpan left) { timers.push_back(left); });
        service->OnPlaningNotification().Add([this](IClientNotification&) { notifications.push_back("plan"); });
        service->OnCancelNotification().Add([this](IClientNotification&) { notifications.push_back("cancel"); });
    }
    // The lists are declared after the service and die before it; leaving the second and the fetch
    // first keeps late events from reaching them.
    ~GameRun() { service->Dispose(); }
    // Drops the recorded events but keeps the splash counts, the balance and the stored time.
    void ClearEvents() {
        changes.clear();
        timers.clear();
        notifications.clear();
    }
};

// The device's clock stands at 2026-05-04 10:00 local time, three hours ahead of UTC; the remote configuration
// holds the game's hint keys with their built-in defaults and whatever the service delivers.
class HintsRewardServiceTest : protected engine::testing::LastingData, public engine::testing::AppFixture {
  protected:
    static constexpr std::int64_t kMinute = 60'000;

    HintsRewardServiceTest() : AppFixture(First()) {}
    engine::AppOptions First() {
        // Set before the App is built, so the run begins at 07:00 UTC, which is 10:00 in its zone.
        clock->Set(Utc(7, 0).ToTimePoint());
        return Zoned(true);
    }

    // Over the lasting data folder, or a fresh one.
    engine::AppOptions Zoned(bool lasting) {
        engine::AppOptions options = Options();
        if (!lasting)
            options.dataFolder.clear();
        // A fixed offset keeps the expected local times the same on a machine in any zone.
        options.timeZone = engine::TimeZone::Fixed(TimeSpan::FromHours(3));
        return options;
    }
    static DateTime Utc(int hour, int minute) { return DateTime(2026, 5, 4, hour, minute, 0, DateTimeKind::Utc); }
    // In Unix milliseconds, the unit of the stored time, so a test can add multiples of kMinute to
    // it.
    static std::int64_t Now() { return DateTime::UtcNow().ToUnixTimeMilliseconds(); }

    void TearDown() override {
        // The run goes before the App, so the service leaves the App's events while they still
        // exist.
        run.reset();
        AppFixture::TearDown();
    }

    // A run of the game: the remote configuration (with the service's values, fetched), the user record
    // (with the stored time, unless none), the service loaded and listening.
    void Start(std::map<std::string, std::string> remote = {}, std::optional<std::int64_t> storedTime = {}) {
        Orvanta::Core::DataManager::DM::Initialize();
        // Set before Initialize, so the first fetch already brings these values.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(remote));
        RemoteConfigManager::RegisterValues(Orvanta::RemoteConfig::ModuleRemoteValues::Defaults());
        // An interval of 360 minutes is what the claim tests see as six hours, and the switch at 0
        // makes the free gift the default source.
        RemoteConfigManager::RegisterValues(Orvanta::RemoteConfig::RemoteDefaults{
            {"freeHints", std::make_shared<RemoteConfigValue>(5, "freeHints")},
            {"freeHintInterval", std::make_shared<RemoteConfigValue>(360, "freeHintInterval")},
            {"enable_bonus_hints", std::make_shared<RemoteConfigValue>(0, "enable_bonus_hints")}});
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Waited for before the service exists, so LoadData reads the fetched switch and this
        // first fetch raises none of the recorded events.
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
        run = std::make_unique<GameRun>();
        Orvanta::Core::Tools::SessionManager::SetSessionStarted(true);
        auto folder = run->userProvider->InitializeAsync();
        StepUntil([&] { return folder.IsCompleted(); });
        auto load = run->user->LoadDataAsync();
        StepUntil([&] { return load.IsCompleted(); });
        // Written once the record has loaded and before LoadData reads it; without a stored time
        // the field stays as loaded.
        if (storedTime)
            run->user->UserData().set_timegivefreehint(*storedTime);
        run->service->LoadData();
        // Follows LoadData, so the seconds are followed only once there is a source.
        run->service->AddListener();
    }
    void Fetch(std::map<std::string, std::string> remote) {
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(remote));
        int fetched = 0;
        // The handler refers to a local counter, so it has to be removed before this method
        // returns.
        auto handler = RemoteConfigManager::OnFetchComplete().Add([&](bool) { ++fetched; });
        RemoteConfigManager::FetchRemote();
        // Steps the App until the fetch has answered; seconds may pass meanwhile, and a ready gift
        // is announced in them.
        StepUntil([&] { return fetched > 0; });
        RemoteConfigManager::OnFetchComplete().Remove(handler);
    }
    // Lets the user record's save finish, then ends the run and starts the next one over the same folder.
    void Restart(std::map<std::string, std::string> remote = {}) {
        // The claim starts its save without waiting, so the App needs some frames to finish it
        // before it ends.
        Steps(30);
        NewApp(true);
        Start(std::move(remote));
    }
    // Another device at the same moment: an App over a fresh data folder, nothing started.
    void NewDevice() { NewApp(false); }
    void NewApp(bool lasting) {
        run.reset();
        // The old App is ended explicitly; the assignment alone would build the new one while the
        // old one still lived.
        app.reset();
        app = std::make_unique<engine::App>(Zoned(lasting));
    }
    static std::size_t Logged(const engine::ScopedLogCapture& log) {
        std::size_t count = 0;
        for (const auto& entry : const_cast<engine::ScopedLogCapture&>(log)->Entries())
            count += entry.message.find("[HintsRewardService]") != std::string::npos;
        return count;
    }
    // Filters by name, since other analytics events may be accepted in the same run.
    std::vector<sdks::firebase::LoggedEvent> ShopActions() const {
        std::vector<sdks::firebase::LoggedEvent> found;
        for (const auto& event : Orvanta::Analytics::testing::FirebaseEventsAccepted())
            if (event.name == "shop_action")
                found.push_back(event);
        return found;
    }

    HintsRewardService& Service() { return *run->service; }

    std::unique_ptr<GameRun> run;
};

TEST_F(HintsRewardServiceTest, WithoutASourceNoGiftIsReadyAndOneHintWouldBeGiven) {
    // Built without Start, so LoadData never ran and the source is null; the answers below are the
    // service's own defaults.
    GameRun idle;
    EXPECT_FALSE(idle.service->IsFreeHintAvailable());
    EXPECT_FALSE(idle.service->IsEnabled());
    EXPECT_EQ(idle.service->HintsType(), Hints::HintsType::FreeHint);
    EXPECT_EQ(idle.service->CountHints(), 1);
    EXPECT_EQ(idle.service->GiftData().Title, "");
    EXPECT_TRUE(idle.service->GetNotifications().empty());
    // Both calls have to return at the missing source, leaving no timer event and no splash.
    idle.service->UpdateTimer();
    idle.service->GiveUserFreeHint("main_free_gift");
    EXPECT_TRUE(idle.timers.empty());
    EXPECT_TRUE(idle.splash->counts.empty());
}

TEST_F(HintsRewardServiceTest, AtTheFirstStartTheFreeGiftIsReadyAndOffersNoNotification) {
    Start();
    // One event, raised by LoadData: the record holds no time, so the source starts ready.
    EXPECT_EQ(run->changes, std::vector<bool>{true});
    EXPECT_TRUE(Service().IsFreeHintAvailable());
    EXPECT_TRUE(Service().IsEnabled());
    EXPECT_EQ(Service().HintsType(), Hints::HintsType::FreeHint);
    EXPECT_EQ(Service().CountHints(), 1);
    EXPECT_TRUE(Service().GetNotifications().empty());
    EXPECT_EQ(Service().GetNotificationIdsForCancel(), std::vector<NotificationId>{NotificationId::Hint});
    EXPECT_EQ(Service().ScheduleType(), "notification_free_hint");
    Service().UpdateTimer();
    EXPECT_TRUE(run->timers.empty()) << "a gift past due has no time left to show";
}

TEST_F(HintsRewardServiceTest, AStoredTimeAheadWaitsForItAndOffersItsNotification) {
    // 60,000 ms after 07:00 UTC is 07:01, so the notification below is expected at 10:01 local
    // time.
    Start({}, Now() + kMinute);
    EXPECT_EQ(run->changes, std::vector<bool>{false});
    EXPECT_FALSE(Service().IsFreeHintAvailable());
    Service().UpdateTimer();
    ASSERT_EQ(run->timers.size(), 1u);
    // The half second leaves room for time that passes while Start steps the App.
    EXPECT_NEAR(run->timers[0].TotalSeconds(), 60, 0.5);

    const std::vector<ClientNotification> expected = {
        {NotificationId::Hint, "notification_free_hint_title", "notification_free_hint_body",
         DateTime(2026, 5, 4, 10, 1, 0, DateTimeKind::Local), "notification_free_hint"}};
    EXPECT_EQ(Service().GetNotifications(), expected);

    // Seconds tick by without a word until the gift is ready; from then on every second says so.
    Steps(59, 1.0f);
    EXPECT_TRUE(run->notifications.empty());
    Steps(2, 1.0f);
    // The gift turns ready at the 60th second, so seconds 60 and 61 each cancel once; the changes
    // are the false of LoadData followed by their two trues.
    EXPECT_EQ(run->notifications, (std::vector<std::string>{"cancel", "cancel"}));
    EXPECT_EQ(run->changes, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Service().GetNotifications().empty());
}

TEST_F(HintsRewardServiceTest, AStoredTimeThatIsNoPositiveDateLeavesTheGiftReady) {
    const struct {
        const char* name;
        std::int64_t stored;
        bool logged;
    } cases[] = {{"behind", Now() - kMinute, false},
                 {"never claimed", 0, false},
                 {"negative", -5, false},
                 {"beyond any date", INT64_MAX, true}};
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        Start({}, c.stored);
        EXPECT_TRUE(Service().IsFreeHintAvailable()) << c.name;
        // Start has loaded once already, so this second load meets the same value again and must
        // not add another warning.
        Service().LoadData();
        EXPECT_TRUE(Service().IsFreeHintAvailable()) << c.name;
        EXPECT_EQ(Logged(log), c.logged ? 1u : 0u) << c.name << ": logged once";
        // Ends the run, so the next case gets a new service, whose warning has not been logged
        // yet, and a record without this case's time.
        NewDevice();
    }
}

TEST_F(HintsRewardServiceTest, AFetchChoosesTheSourceByTheSwitchAndKeepsTheStoredTime) {
    // Half an hour ahead keeps the gift waiting through all four fetches, so the seconds that pass
    // add no events of their own.
    Start({}, Now() + 30 * kMinute);
    const struct {
        const char* name;
        std::map<std::string, std::string> remote;
        Hints::HintsType type;
        std::int32_t count;
    } cases[] = {{"on", {{"enable_bonus_hints", "1"}}, Hints::HintsType::BonusHint, 2},
                 {"not a switch", {{"enable_bonus_hints", "maybe"}}, Hints::HintsType::FreeHint, 1},
                 {"on again", {{"enable_bonus_hints", "1"}}, Hints::HintsType::BonusHint, 2},
                 {"off", {{"enable_bonus_hints", "0"}}, Hints::HintsType::FreeHint, 1}};
    for (const auto& c : cases) {
        run->ClearEvents();
        Fetch(c.remote);
        EXPECT_EQ(Service().HintsType(), c.type) << c.name;
        EXPECT_EQ(Service().CountHints(), c.count) << c.name;
        EXPECT_FALSE(Service().IsFreeHintAvailable()) << c.name << ": the same stored time";
        // A single false, raised by the LoadData within the fetch; since the gift is not ready,
        // the fetch then plans rather than cancels.
        EXPECT_EQ(run->changes, std::vector<bool>{false}) << c.name;
        EXPECT_EQ(run->notifications, std::vector<std::string>{"plan"}) << c.name;
    }
    // Four new sources later the time is still the stored one, 10:00 plus 30 minutes.
    EXPECT_EQ(Service().GetNotifications().at(0).NotificationTime, DateTime(2026, 5, 4, 10, 30, 0, DateTimeKind::Local));
}

TEST_F(HintsRewardServiceTest, AFetchThatFindsTheGiftReadyCancelsItsNotificationAndAFailedOneChangesNothing) {
    Start();
    run->ClearEvents();
    // Raised directly to stand for a failed fetch; the service must return before it loads
    // anything.
    RemoteConfigManager::OnFetchComplete().Invoke(false);
    EXPECT_TRUE(run->changes.empty());
    EXPECT_TRUE(run->notifications.empty());

    Fetch({{"enable_bonus_hints", "1"}});
    EXPECT_EQ(Service().HintsType(), Hints::HintsType::BonusHint);
    // The seconds that passed during the fetch said the same.
    EXPECT_EQ(run->changes, std::vector<bool>(run->changes.size(), true));
    // Needed because the comparison below would also hold for an empty list.
    EXPECT_FALSE(run->notifications.empty());
    EXPECT_EQ(run->notifications, std::vector<std::string>(run->notifications.size(), "cancel"));

    run->ClearEvents();
    Service().Dispose();
    // Without a service value the switch falls back to its default 0, so a service still listening
    // would go back to the free source; the bonus type checked below shows that it did not.
    Fetch({});
    Steps(3, 1.0f);
    EXPECT_TRUE(run->changes.empty()) << "after Dispose neither the fetch nor the second is followed";
    EXPECT_EQ(Service().HintsType(), Hints::HintsType::BonusHint);
}

TEST_F(HintsRewardServiceTest, AClaimGrantsOnlyWhenItsSourceGrants) {
    const struct {
        const char* name;
        bool bonus;
        RewardResult result;
        std::int32_t granted;
    } cases[] = {{"free", false, RewardResult::Finished, 1},
                 {"video watched", true, RewardResult::Finished, 2},
                 {"video cancelled", true, RewardResult::Canceled, 0},
                 {"video not ready", true, RewardResult::NotReady, 0},
                 {"no connection", true, RewardResult::NoInternet, 0},
                 {"video disabled", true, RewardResult::DisabledVideo, 0},
                 {"no reward", true, RewardResult::NoRewardNoInter, 0}};
    for (const auto& c : cases) {
        std::map<std::string, std::string> remote;
        if (c.bonus)
            remote["enable_bonus_hints"] = "1";
        Start(remote);
        // Compared as a difference, so the test does not depend on the balance a new player starts
        // with.
        const std::int32_t balance = run->hints->Get();
        const std::size_t actions = ShopActions().size();
        // Holds the video's answer back until AnswerRewarded gives it, so the claim is still
        // running when GiveUserFreeHint returns.
        run->ads->HoldAnswers();
        run->ClearEvents();
        Service().GiveUserFreeHint("main_free_gift");
        // The free source grants without asking for a video, so there is no held answer to give.
        if (c.bonus) {
            ASSERT_TRUE(run->ads->AnswerRewarded(c.result)) << c.name;
        }
        EXPECT_EQ(run->ads->RewardedOnlyPlacements().size(), c.bonus ? 1u : 0u) << c.name;

        EXPECT_EQ(run->hints->Get(), balance + c.granted) << c.name;
        // A failed claim must leave no trace: AfterGetHint returns before it touches the time, the
        // balance, the splash or the events.
        if (c.granted == 0) {
            EXPECT_TRUE(Service().IsFreeHintAvailable()) << c.name;
            EXPECT_EQ(run->user->UserData().timegivefreehint(), 0) << c.name;
            EXPECT_TRUE(run->splash->counts.empty()) << c.name;
            EXPECT_TRUE(run->changes.empty() && run->notifications.empty()) << c.name;
            EXPECT_EQ(ShopActions().size(), actions) << c.name;
        } else {
            EXPECT_FALSE(Service().IsFreeHintAvailable()) << c.name;
            // Equal to the millisecond, because no step of the App runs between the claim and this
            // check: 07:00 UTC plus 360 minutes is 13:00 UTC.
            EXPECT_EQ(run->user->UserData().timegivefreehint(), Now() + 360 * kMinute) << c.name;
            EXPECT_EQ(run->splash->counts, std::vector<std::int32_t>{c.granted}) << c.name;
            // The recording splash calls the sound back at once, so one sound is already playing.
            EXPECT_EQ(run->audio->Sfx()->PlayingCount(), 1) << c.name;
            // The timer event comes after the source has moved on, so it shows the full new wait
            // of 360 minutes.
            EXPECT_EQ(run->timers, std::vector<TimeSpan>{TimeSpan::FromHours(6)}) << c.name;
            EXPECT_EQ(run->changes, std::vector<bool>{false}) << c.name;
            EXPECT_EQ(run->notifications, std::vector<std::string>{"plan"}) << c.name;
            const std::vector<sdks::firebase::LoggedEvent> expected = {
                {"shop_action",
                 {{"placement", "main_free_gift"}, {"action", "reward_hint"}, {"amount", std::int64_t{c.granted}}}}};
            EXPECT_EQ(ShopActions(), expected) << c.name;
        }
        // The next case needs a gift that is ready again and a record without the time just
        // stored.
        NewDevice();
    }
}

TEST_F(HintsRewardServiceTest, AFetchDuringTheVideoGrantsTheClaimedGiftAndGivesTheNewSourceItsTime) {
    Start({{"enable_bonus_hints", "1"}});
    const std::int32_t balance = run->hints->Get();
    run->ads->HoldAnswers();
    Service().GiveUserFreeHint("main_free_gift");
    // Swaps the source while the video is held: the service now has the free source, and the claim
    // still holds the bonus one.
    Fetch({{"enable_bonus_hints", "0"}});
    ASSERT_EQ(Service().HintsType(), Hints::HintsType::FreeHint);
    ASSERT_TRUE(run->ads->AnswerRewarded(RewardResult::Finished));

    // The amount comes from the source that was claimed, 2 hints, and not from the current one,
    // which would give 1.
    EXPECT_EQ(run->hints->Get(), balance + 2) << "the claimed video's amount";
    EXPECT_EQ(run->splash->counts, std::vector<std::int32_t>{2});
    EXPECT_FALSE(Service().IsFreeHintAvailable()) << "the new source waits for the same time";
    const DateTime stored = DateTime::FromUnixTimeMilliseconds(run->user->UserData().timegivefreehint());
    // The new source was loaded before the grant, so it knows this time only because AfterGetHint
    // handed it on.
    EXPECT_EQ(Service().GetNotifications().at(0).NotificationTime, stored.ToLocalTime());
    // The tolerance of 0.01 hours is 36 seconds, room for the time the fetch took.
    EXPECT_NEAR((stored - DateTime::UtcNow()).TotalHours(), 6, 0.01);
    // Only the last change counts here, because seconds that passed during the fetch may have
    // announced the ready gift before.
    EXPECT_EQ(run->changes.back(), false);
}

TEST_F(HintsRewardServiceTest, TheNextTimeOutlastsARestartAndTheGiftIsReadyAgainAtIt) {
    Start();
    Service().GiveUserFreeHint("main_free_gift");
    ASSERT_FALSE(Service().IsFreeHintAvailable());

    // The claim at 07:00 set the next gift for 13:00, so at 09:00 four hours, or 240 minutes, are
    // left.
    clock->Set(Utc(9, 0).ToTimePoint());
    // The new run has a new service and source, so the time can come only from the saved user
    // record.
    Restart();
    EXPECT_FALSE(Service().IsFreeHintAvailable());
    Service().UpdateTimer();
    ASSERT_EQ(run->timers.size(), 1u);
    EXPECT_NEAR(run->timers[0].TotalMinutes(), 240, 1);

    // 13:00 is the claim's 07:00 plus the interval of six hours.
    clock->Set(Utc(13, 0).ToTimePoint());
    Restart();
    EXPECT_TRUE(Service().IsFreeHintAvailable());
}

TEST_F(HintsRewardServiceTest, ASecondPressDuringTheVideoDoesNothingAndTheClaimsEndFreesTheNext) {
    Start({{"enable_bonus_hints", "1"}});
    const std::int32_t balance = run->hints->Get();
    run->ads->HoldAnswers();
    Service().GiveUserFreeHint("main_free_gift");
    // Returns at the running claim, so no second video is asked for.
    Service().GiveUserFreeHint("main_free_gift");
    EXPECT_EQ(run->ads->HeldRewarded(), 1u) << "one video";

    ASSERT_TRUE(run->ads->AnswerRewarded(RewardResult::Canceled));
    // The cancelled answer emptied _claiming and left the gift ready, so this press starts a new
    // claim with its own handler.
    Service().GiveUserFreeHint("main_free_gift");
    EXPECT_EQ(run->ads->HeldRewarded(), 1u) << "the failed claim let the next one start";
    ASSERT_TRUE(run->ads->AnswerRewarded(RewardResult::Finished));
    // Three presses and two answers end in one grant of 2; a handler left over from the cancelled
    // claim would show here as a second one.
    EXPECT_EQ(run->hints->Get(), balance + 2) << "granted once";
    EXPECT_EQ(run->splash->counts, std::vector<std::int32_t>{2});
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
