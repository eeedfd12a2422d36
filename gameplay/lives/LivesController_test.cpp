/*
 * Plays the lives controller through whole application runs against a simulated clock and checks
 * balances, countdowns, stored moments and events. StartRun builds a model, a currency manager and
 * a controller from what the preferences and remote values hold; CloseFor ends that run, moves the
 * clock and builds a new set, so what survives has to come from storage. Handlers added to one
 * controller are gone after CloseFor and must be added again. Time moves through Steps or
 * CloseFor, which lets the tests compare moments exactly.
 */
#include "gameplay/lives/LivesController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/MainTimer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/WallTime.h"
#include "gameplay/lives/LivesConstants.h"
#include "gameplay/testing/EconomyFixture.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Core::Lives {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using namespace std::chrono_literals;

// Reports a fixed number of completed levels, so a test can place the player on either side of the
// count that activates lives.
class FixedLevelsCompleted : public DataModel::ILevelsCompletedDataProvider {
  public:
    explicit FixedLevelsCompleted(std::int32_t count) : count(count) {}
    std::int32_t LevelsCompleted() const override { return count; }
    std::int32_t count;
};

// Restore period in seconds, 30 minutes. StartRun passes it on as the remote "lives_restore_time",
// so the expected values here don't depend on the configured default.
constexpr int kPeriod = 1800;

class LivesControllerTest : public Gameplay::testing::EconomyFixture {
  protected:
    // The controller is disposed before the fixture is torn down, while the services it was
    // started with are still there.
    void TearDown() override {
        EndRun();
        EconomyFixture::TearDown();
    }

    // One run of the application, as the start-up makes it: the record loaded, the remote values fetched and
    // activated, then the lives stage's Initialize.
    void StartRun(std::map<std::string, std::string> remote = {}, std::int32_t levels = 10) {
        // Only fills a gap: a test that passes its own "lives_restore_time" keeps it.
        remote.try_emplace("lives_restore_time", std::to_string(kPeriod));
        SetServiceValues(remote);
        StartRemoteConfiguration();
        FinishFetch();
        // A fresh model for the run, so its fields can only come from the stored record that Load
        // reads.
        model = std::make_shared<LivesDataModel>();
        model->Load();
        currency = std::make_shared<LivesCurrencyManager>();
        controller = std::make_unique<LivesController>(
            model, currency,
            std::vector<std::shared_ptr<DataModel::ILevelsCompletedDataProvider>>{
                std::make_shared<FixedLevelsCompleted>(levels)},
            std::make_shared<Analytics::Services::GameEconomyAnalytics>());
        controller->Initialize();
    }
    void EndRun() {
        // Can be called twice: the deposit test ends its last run itself and TearDown calls this
        // again, finding no controller.
        if (controller)
            controller->Dispose();
        controller.reset();
    }
    // Quits, leaves the application closed for a while, and starts again.
    void CloseFor(TimeSpan closed, std::map<std::string, std::string> remote = {}, std::int32_t levels = 10) {
        // The order matters. The old controller goes first, and the clock moves while none exists,
        // so the elapsed time is first seen by the next run's Initialize and not by a running
        // countdown.
        EndRun();
        Restart();
        // A tick is 100 nanoseconds, so ten make a microsecond: a closure of 1 second is
        // 10,000,000 ticks and advances the clock by 1,000,000 microseconds.
        clock->Advance(std::chrono::microseconds(closed.Ticks() / 10));
        StartRun(std::move(remote), levels);
    }

    static DateTime Now() { return DateTime::Now(); }
    // Rebuilt as a local moment because the record stores local clock ticks; this makes it
    // comparable with Now().
    DateTime RestorePoint() const {
        return DateTime(model->LastRestoreTimeTicks(), engine::DateTimeKind::Local);
    }
    // A span to the second, as a countdown shows it.
    static std::int64_t Seconds(TimeSpan span) { return std::llround(span.TotalSeconds()); }
    // Keeps an absent countdown apart from one at zero: no timer stays nullopt and so equals no
    // number of seconds.
    static std::optional<std::int64_t> Seconds(std::optional<TimeSpan> span) {
        return span ? std::optional(Seconds(*span)) : std::nullopt;
    }
    // Spends down to the balance as a screen does.
    void SpendTo(std::int32_t balance) { currency->Set(balance, true); }

    // The model and the currency are shared with the controller, so a test can look at the stored
    // state behind its answers. StartRun replaces all three.
    std::shared_ptr<LivesDataModel> model;
    std::shared_ptr<LivesCurrencyManager> currency;
    std::unique_ptr<LivesController> controller;
};

TEST_F(LivesControllerTest, AFreshInstallIsFullWithNoCountdown) {
    StartRun();
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_TRUE(controller->IsActivated());
    EXPECT_EQ(controller->Count(), 5);
    EXPECT_EQ(controller->MaxLives(), 5);
    EXPECT_FALSE(controller->RestoreTimer());
    EXPECT_FALSE(controller->IsTimeToShowNotEnough());
    EXPECT_EQ(StoredInt("lcc"), 5);  // written by the first read of the stored balance
}

TEST_F(LivesControllerTest, PeriodsPassedWhileClosedAreRestoredAndTheRemainderCarriesOver) {
    StartRun();
    SpendTo(2);
    const DateTime spent = Now();
    EXPECT_EQ(RestorePoint(), spent);  // the first life spent from a full count starts a period now
    EXPECT_EQ(Seconds(controller->RestoreTimer()), kPeriod);

    // 65 minutes hold two full periods and 5 minutes over: 2 + 2 = 4 lives. The restore point
    // moves on by the two periods, not to the present, so it lies 5 minutes back and 25 of the 30
    // minutes remain.
    CloseFor(TimeSpan(1, 5, 0));
    EXPECT_EQ(controller->Count(), 4);
    EXPECT_EQ(currency->Get(), 4);
    EXPECT_EQ(Seconds(Now() - RestorePoint()), 5 * 60);
    EXPECT_EQ(Seconds(controller->RestoreTimer()), 25 * 60);
    EXPECT_TRUE(Tools::MainTimer::ExistSubscription(LivesConstants::LifeRestoreTimerKey));
}

TEST_F(LivesControllerTest, RestoringStopsAtTheMaximumAndClearsTheRestorePoint) {
    StartRun();
    SpendTo(1);
    // Ten periods have passed but only four lives are missing. The surplus is dropped, and with a
    // full count there is no period to measure, so the restore point goes back to 0 and the timer
    // subscription is gone.
    CloseFor(TimeSpan::FromSeconds(10.0 * kPeriod));
    EXPECT_EQ(controller->Count(), 5);
    EXPECT_EQ(model->LastRestoreTimeTicks(), 0);
    EXPECT_FALSE(controller->RestoreTimer());
    EXPECT_FALSE(Tools::MainTimer::ExistSubscription(LivesConstants::LifeRestoreTimerKey));
}

TEST_F(LivesControllerTest, TheCountdownTicksEverySecondAndItsCallRestoresALife) {
    StartRun();
    std::vector<std::int64_t> ticks;
    int restores = 0;
    controller->OnUpdateRestoreTimer.Add([&](TimeSpan left) { ticks.push_back(Seconds(left)); });
    controller->OnRestore.Add([&] { ++restores; });
    std::vector<int> shown;
    controller->VisibleValueChanged().Add([&](int value) { shown.push_back(value); });
    SpendTo(3);
    Steps(3, 1.0f);
    // Two ticks are needed for the difference below; the assertion stops the test before it would
    // index outside the vector.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[ticks.size() - 1] - ticks[ticks.size() - 2], -1);
    EXPECT_NEAR(static_cast<double>(ticks.back()), kPeriod - 3, 1);

    // Thirty steps of a minute on top of the 3 seconds make 1803 seconds, just past one period, so
    // exactly one life is due.
    Steps(30, 60.0f);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(controller->Count(), 4);
    EXPECT_EQ(shown, (std::vector<int>{3, 4}));
    // The next period follows on from the first one's end.
    EXPECT_NEAR(static_cast<double>(*Seconds(controller->RestoreTimer())), 2 * kPeriod - (3 + 30 * 60), 1);

    // The fifth life fills the count by another way than waiting, and that must end the countdown
    // too: no timer, no restore point and no further ticks.
    controller->Add(1, true);
    EXPECT_FALSE(controller->RestoreTimer());
    EXPECT_EQ(model->LastRestoreTimeTicks(), 0);
    ticks.clear();
    Steps(3, 1.0f);
    EXPECT_TRUE(ticks.empty());
}

// Starting a level puts a life on deposit, and a run that ends without finishing the level leaves
// it there. The next start settles it: less than a period after the deposit the life is lost,
// later it counts as already restored. Either way the deposit is cleared.
TEST_F(LivesControllerTest, ALifeOnDepositIsTakenOnlyWithinAPeriodOfTheDeposit) {
    struct Case {
        int closedMinutes;
        bool restorePointBefore;
        int count;
        int restoreTimerMinutes;  // -1: none
        bool reported;
    };
    for (const Case& c :
         {Case{10, false, 4, 20, true}, Case{29, false, 4, 1, true}, Case{30, false, 5, -1, false},
          Case{45, false, 5, -1, false}, Case{10, true, 3, 10, true}}) {
        SCOPED_TRACE(c.closedMinutes);
        StartRun();
        if (c.restorePointBefore) {
            SpendTo(4);
            Steps(1, 10.0f * 60);
        }
        // Read before the level starts, to prove below that a period already running is not
        // restarted by the deposit.
        const std::int64_t restorePoint = model->LastRestoreTimeTicks();
        controller->OnLevelStart();
        const std::int64_t deposit = Now().Ticks();
        EXPECT_TRUE(model->HasLiveOnDeposit);

        CloseFor(TimeSpan::FromMinutes(c.closedMinutes));
        EXPECT_EQ(controller->Count(), c.count);
        EXPECT_FALSE(model->HasLiveOnDeposit);
        EXPECT_EQ(model->DepositDateTimeTicks(), 0);
        if (c.restoreTimerMinutes < 0) {
            EXPECT_FALSE(controller->RestoreTimer());
        } else {
            EXPECT_EQ(Seconds(controller->RestoreTimer()), c.restoreTimerMinutes * 60);
        }
        if (c.count < 5) {
            // From a full count the period begins at the deposit, not at the restart that takes
            // the life; otherwise the time the application was closed would be lost to the player.
            EXPECT_EQ(model->LastRestoreTimeTicks(), c.restorePointBefore ? restorePoint : deposit);
        }
        const auto& events = Analytics::AnalyticsEventRecorder::Events();
        // Only a life really taken is reported as spent. The assertion also guards the indexing
        // below.
        ASSERT_EQ(events.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(events[0].Name, "ss_value_spend");
            EXPECT_EQ(events[0].Parameters.at("placement"),
                      Analytics::ParameterValue(std::string("main_screen")));
            EXPECT_EQ(
                events[0].Parameters.at("sink"),
                Analytics::ParameterValue(std::string(
                    R"({"resourse_type": "lives", "product_id": "lives", "currency": "unit", "amount": "1"})")));
            EXPECT_FALSE(events[0].Parameters.contains("level"));
        }
        // Wipes the stored record and balance, so the next case starts as a fresh install with
        // five lives instead of inheriting this one's.
        EndRun();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        Restart();
    }
}

TEST_F(LivesControllerTest, AnUnlimitedPeriodIsExtendedKeptAcrossARestartAndEnded) {
    StartRun();
    int activated = 0, finished = 0;
    std::vector<std::int64_t> ticks;
    controller->OnUnlimitedActivated.Add([&] { ++activated; });
    controller->OnFinishedUnlimitedEvent.Add([&] { ++finished; });
    controller->OnUpdateUnlimitedTimer.Add([&](TimeSpan left) { ticks.push_back(Seconds(left)); });
    SpendTo(3);
    controller->ActivateUnlimited(10);
    EXPECT_TRUE(controller->IsUnlimited());
    EXPECT_EQ(Seconds(controller->UnlimitedTimer()), 10 * 60);
    EXPECT_FALSE(controller->RestoreTimer());  // lives keep accruing from the restore point meanwhile
    // The use succeeds during the unlimited period but costs nothing: the balance stays at 3.
    EXPECT_TRUE(controller->TryUse(1, true));
    EXPECT_EQ(currency->Get(), 3);

    // A second grant is added to the time left, 10 + 30 = 40 minutes, and does not announce an
    // activation again.
    controller->ActivateUnlimited(30);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(Seconds(controller->UnlimitedTimer()), 40 * 60);
    Steps(2, 1.0f);
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(static_cast<double>(ticks.back()), 40 * 60 - 2, 1);

    CloseFor(TimeSpan::FromMinutes(20));
    // The new run has a new controller, so the handler is added again; the earlier one belonged to
    // the disposed controller.
    controller->OnFinishedUnlimitedEvent.Add([&] { ++finished; });
    EXPECT_TRUE(controller->IsUnlimited());
    EXPECT_TRUE(Tools::MainTimer::ExistSubscription(LivesConstants::LifeUnlimitedFinishedTimerKey));
    EXPECT_EQ(controller->Count(), 3);  // what is due waits for the period's end
    // About 20 of the 40 minutes are left after the closure, so 21 one-minute steps pass the end
    // of the period, which must be announced once.
    Steps(21, 60.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->IsUnlimited());
    EXPECT_EQ(controller->Count(), 4);  // 41 minutes since the restore point: one period
    // 60 - 41 = 19 minutes to the next life. The tolerance of a minute covers the 2 seconds
    // stepped before the closure and the coarse steps.
    EXPECT_NEAR(static_cast<double>(*Seconds(controller->RestoreTimer())), 2 * kPeriod - 41 * 60, 60);
}

TEST_F(LivesControllerTest, DisablingTheUnlimitedPeriodEndsItAtOnce) {
    StartRun();
    int finished = 0;
    controller->OnFinishedUnlimitedEvent.Add([&] { ++finished; });
    controller->ActivateUnlimited(30);
    // Must do what running out does, including the event, and also drop the timer subscription, so
    // that the end isn't announced a second time. The next use then costs a life again, 5 to 4.
    controller->DisableUnlimited();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->IsUnlimited());
    EXPECT_FALSE(Tools::MainTimer::ExistSubscription(LivesConstants::LifeUnlimitedFinishedTimerKey));
    EXPECT_TRUE(controller->TryUse(1, true));
    EXPECT_EQ(currency->Get(), 4);
}

TEST_F(LivesControllerTest, SwitchedOffLivesCountNothing) {
    StartRun({{"lives_enable", "0"}});
    currency->Set(0, true);
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_FALSE(controller->IsActivated());
    EXPECT_EQ(controller->Count(), 0);  // never enabled in this run
    EXPECT_FALSE(controller->RestoreTimer());
    EXPECT_FALSE(controller->IsTimeToShowNotEnough());
    // Granting unlimited time has no effect while lives are switched off.
    controller->ActivateUnlimited(10);
    EXPECT_FALSE(controller->IsUnlimited());
    // Three periods would restore three lives if the feature were on; the balance must stay at 0.
    CloseFor(TimeSpan::FromSeconds(3.0 * kPeriod), {{"lives_enable", "0"}});
    EXPECT_EQ(currency->Get(), 0);
}

TEST_F(LivesControllerTest, BeforeEnoughLevelsAreCompletedLivesAreNotSpent) {
    // Three completed levels are too few and four, used further down, are enough. Enabled and
    // activated are separate answers: the feature is on here but doesn't yet bind the player.
    StartRun({}, 3);
    currency->Set(0, true);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_FALSE(controller->IsActivated());
    // With a balance of 0 the use still succeeds and nothing is deducted, so a new player can't be
    // stopped; for the same reason a level start leaves no deposit.
    EXPECT_TRUE(controller->TryUse(1, true));
    EXPECT_EQ(currency->Get(), 0);
    EXPECT_FALSE(controller->IsTimeToShowNotEnough());
    controller->OnLevelStart();
    EXPECT_FALSE(model->HasLiveOnDeposit);

    // One minute is far less than a period, so the balance is still 0 when the fourth level
    // activates lives, and the same use is now refused.
    CloseFor(TimeSpan::FromMinutes(1), {}, 4);
    EXPECT_TRUE(controller->IsActivated());
    EXPECT_TRUE(controller->IsTimeToShowNotEnough());
    EXPECT_FALSE(controller->TryUse(1, true));
    EXPECT_FALSE(controller->CanUse());
}

TEST_F(LivesControllerTest, RegainingTheFocusRefreshesBothCountdowns) {
    StartRun();
    SpendTo(4);
    std::vector<std::string> seen;
    controller->OnUpdateRestoreTimer.Add([&](TimeSpan) { seen.push_back("restore"); });
    controller->OnUpdateUnlimitedTimer.Add([&](TimeSpan) { seen.push_back("unlimited"); });
    Step();
    app->SetFocus(false);
    EXPECT_TRUE(seen.empty());
    // Regaining the focus refreshes at once, without waiting for the next tick; losing it raises
    // nothing.
    app->SetFocus(true);
    EXPECT_EQ(seen, std::vector<std::string>{"restore"});
    // While the unlimited period runs there is no restore countdown, so only the unlimited one is
    // refreshed.
    controller->ActivateUnlimited(5);
    seen.clear();
    app->SetFocus(false);
    app->SetFocus(true);
    EXPECT_EQ(seen, std::vector<std::string>{"unlimited"});
}

TEST_F(LivesControllerTest, TheRecordHoldsLocalClockTicks) {
    // Set before the run starts. A zone three hours from UTC makes local and UTC ticks differ, so
    // a record written in UTC would fail here.
    engine::ScopedWallTime zone(engine::TimeZone::Fixed(TimeSpan(3, 0, 0)));
    StartRun();
    SpendTo(4);
    EXPECT_EQ(model->LastRestoreTimeTicks(), DateTime::Now().Ticks());
    EXPECT_EQ(model->LastRestoreTimeTicks() - DateTime::UtcNow().Ticks(), TimeSpan(3, 0, 0).Ticks());
    const std::string stored = engine::PlayerPrefs::GetString("Orvanta.Core.Lives.LivesDataModel");
    // Pins the exact stored text. The names and their order come from JsonFields, so renaming a
    // field there changes the format that existing records are read in.
    EXPECT_EQ(stored,
              "{\"_lastRestoreTimeTicks\":" + std::to_string(model->LastRestoreTimeTicks()) +
                  ",\"_unlimitedEndTimeTicks\":0,\"_depositDateTimeTicks\":0,\"HasLiveOnDeposit\":false}");
}

}  // namespace
}  // namespace Orvanta::Core::Lives
