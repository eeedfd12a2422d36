#include "core/tools/MainTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using Calls = std::vector<std::string>;

// Counts the raises of the timer's five events.
struct EventCounts {
    int second = 0;
    int realSecond = 0;
    int quarter = 0;
    int realQuarter = 0;
    int ticks = 0;

    void Subscribe() {
        MainTimer::EverySecondTime().Add([this] { ++second; });
        MainTimer::EveryRealtimeSecondTime().Add([this] { ++realSecond; });
        MainTimer::EveryQuoterSecondTime().Add([this] { ++quarter; });
        MainTimer::EveryRealtimeQuoterSecondTime().Add([this] { ++realQuarter; });
        MainTimer::OnTick().Add([this] { ++ticks; });
    }
};

class MainTimerTest : public engine::testing::AppFixture {
  protected:
    MainTimer* FindTimer() { return app->Scenes().FindObjectOfType<MainTimer>(); }
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    Calls calls;
    EventCounts counts;
};

TEST_F(MainTimerTest, LongFrameRaisesTheSecondOncePerPeriodAndKeepsTheRest) {
    counts.Subscribe();
    Step(0.5f);  // the new timer's scaled second has 0.5 s left
    EXPECT_EQ(counts.second, 0);

    Step(2.6f);
    EXPECT_EQ(counts.second, 3);

    Step(0.875f);
    EXPECT_EQ(counts.second, 3) << "0.9 s were left after the long frame";
    Step(0.05f);
    EXPECT_EQ(counts.second, 4);
}

TEST_F(MainTimerTest, NewTimerRaisesRealSecondAndQuartersInItsFirstFrame) {
    counts.Subscribe();
    Step(0.5f);
    EXPECT_EQ(counts.realSecond, 1);
    EXPECT_EQ(counts.quarter, 2);
    EXPECT_EQ(counts.realQuarter, 2);
    EXPECT_EQ(counts.ticks, 1);

    Step(0.5f);
    EXPECT_EQ(counts.second, 0) << "exactly one second has passed, not more";
    Step(0.25f);
    EXPECT_EQ(counts.second, 1);
}

TEST_F(MainTimerTest, TimeScaleZeroStopsScaledEventsAndWaitersOnly) {
    counts.Subscribe();
    engine::Time::SetTimeScale(0);
    MainTimer::WaitAndCall("scaled", 0.5f, Record("scaled"));
    MainTimer::WaitRealtimeAndCall("real", 0.5f, Record("real"));
    MainTimer::WaitAndCall("now", 0, Record("now"));

    Steps(4, 0.3f);
    EXPECT_EQ(calls, (Calls{"now", "real"}));
    EXPECT_EQ(counts.second, 0);
    EXPECT_EQ(counts.quarter, 0);
    EXPECT_EQ(counts.realSecond, 2);
    EXPECT_EQ(counts.realQuarter, 5);

    engine::Time::SetTimeScale(1);
    Step(0.3f);
    EXPECT_EQ(calls.size(), 2u);
    Step(0.3f);
    EXPECT_EQ(calls, (Calls{"now", "real", "scaled"}));
}

TEST_F(MainTimerTest, WaiterOfTheSameKeyReplacesTheFirst) {
    MainTimer::WaitAndCall("key", 1, Record("first"));
    MainTimer::WaitAndCall("key", 1, Record("second"));
    MainTimer::WaitRealtimeAndCall("key", 1, Record("real first"));
    MainTimer::WaitRealtimeAndCall("key", 1, Record("real second"));
    MainTimer::WaitAndCall("removed", 0, Record("removed"));
    MainTimer::RemoveWaiter("removed");
    MainTimer::WaitRealtimeAndCall("removed", 0, Record("real removed"));
    MainTimer::RemoveRealtimeWaiter("removed");
    MainTimer::WaitAndCall(MainTimer::WAITER_START_INTER, 0, nullptr);  // removed silently when due

    engine::ScopedLogCapture log;
    Steps(2, 0.5f);
    EXPECT_EQ(calls, (Calls{"second", "real second"}));
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MainTimerTest, WaitersChangedByACallbackDuringThePass) {
    MainTimer::WaitAndCall("a", 0, [this] {
        calls.push_back("a");
        MainTimer::RemoveWaiter("b");
        MainTimer::WaitAndCall("added", 0, Record("added"));
    });
    MainTimer::WaitAndCall("b", 0, Record("b"));
    Step();
    EXPECT_EQ(calls, (Calls{"a"})) << "b was removed before its turn; added waits for the next frame";
    Step();
    EXPECT_EQ(calls, (Calls{"a", "added"}));
}

TEST_F(MainTimerTest, PastDueSubscriptionsFireNextFrameInInsertionOrder) {
    const engine::DateTime now = engine::DateTime::Now();
    MainTimer::Subscribe("later", Record("later"), now - engine::TimeSpan::FromMinutes(1));
    MainTimer::Subscribe("earlier", Record("earlier"), now - engine::TimeSpan::FromMinutes(2));
    MainTimer::Subscribe("future", Record("future"), now + engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_EQ(calls, (Calls{"later", "earlier"}));
    EXPECT_FALSE(MainTimer::ExistSubscription("later"));
    EXPECT_TRUE(MainTimer::ExistSubscription("future"));
}

TEST_F(MainTimerTest, SubscriptionFiresOnceTheClockIsPastItsTime) {
    MainTimer::Subscribe("exact", Record("exact"), engine::DateTime::Now().AddSeconds(1));
    Step(1.0f);
    EXPECT_TRUE(calls.empty()) << "due only when strictly earlier than the clock";
    Step();
    EXPECT_EQ(calls, (Calls{"exact"}));
}

TEST_F(MainTimerTest, SubscribeReplacesAndSubscribeNewKeeps) {
    const engine::DateTime past = engine::DateTime::Now().AddSeconds(-1);
    const engine::DateTime future = engine::DateTime::Now().AddHours(1);
    EXPECT_TRUE(MainTimer::SubscribeNew("kept", Record("kept first"), past));
    EXPECT_FALSE(MainTimer::SubscribeNew("kept", Record("kept second"), future));
    MainTimer::Subscribe("moved", Record("moved first"), future);
    MainTimer::Subscribe("other", Record("other"), past);
    MainTimer::Subscribe("moved", Record("moved second"), past);  // replaced, and now after "other"

    Step();
    EXPECT_EQ(calls, (Calls{"kept first", "other", "moved second"}));
}

TEST_F(MainTimerTest, SubscriptionAddedByACallbackIsExaminedInTheSamePass) {
    const engine::DateTime past = engine::DateTime::Now().AddSeconds(-1);
    MainTimer::Subscribe(
        "first",
        [this, past] {
            calls.push_back("first");
            MainTimer::Subscribe("added", Record("added"), past);
        },
        past);
    Step();
    EXPECT_EQ(calls, (Calls{"first", "added"}));
}

TEST_F(MainTimerTest, QueriesAndRemovalsDoNotCreateTheTimer) {
    EXPECT_FALSE(MainTimer::Unsubscribe("missing"));
    EXPECT_FALSE(MainTimer::ExistSubscription("missing"));
    MainTimer::RemoveWaiter("missing");
    auto handler = +[] {};
    EXPECT_FALSE(MainTimer::EverySecondTime().Remove(handler));
    EXPECT_EQ(FindTimer(), nullptr);

    MainTimer::OnTick().Add(handler);
    ASSERT_NE(FindTimer(), nullptr);
    EXPECT_EQ(FindTimer()->Name(), "MainTimer");
}

TEST_F(MainTimerTest, FailingCallbackRunsOnceAndTheRestOfThePassRunsNextFrame) {
    engine::ScopedLogCapture log;
    int failures = 0;
    MainTimer::WaitAndCall("failing", 0, [&] {
        ++failures;
        throw std::runtime_error("callback failed");
    });
    MainTimer::WaitRealtimeAndCall("real", 0, Record("real"));

    Step();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "callback failed"));

    Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls, (Calls{"real"}));
}

TEST_F(MainTimerTest, SurvivesSceneLoadsAndIsRemadeAfterBeingDestroyed) {
    app->Scenes().AddScene("Menu", [](engine::Scene&) {});
    MainTimer::Ensure();
    MainTimer* first = FindTimer();
    app->Scenes().LoadScene("Menu");
    EXPECT_EQ(FindTimer(), first);

    engine::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(FindTimer(), nullptr);
    MainTimer::WaitAndCall("after", 0, Record("after"));
    EXPECT_NE(FindTimer(), nullptr);
    Step();
    EXPECT_EQ(calls, (Calls{"after"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
