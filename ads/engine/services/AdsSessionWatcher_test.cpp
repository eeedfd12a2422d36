/*
 * Drives the session watcher through simulated application pauses and checks the analytics test
 * events with their remote switch off and on. The fixture counts OnNewSession in sessions;
 * FetchRemote supplies the settings and has to run before a pause can start a session.
 */
#include "ads/engine/services/AdsSessionWatcher.h"

#include <gtest/gtest.h>

#include "ads/engine/services/AdsEngineAnalytics.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "engine/object/GameObject.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::AdsEngine {
namespace {

class AdsSessionWatcherTest : public testing::AdsEngineFixture {
  protected:
    AdsSessionWatcherTest() {
        watcher.OnNewSession.Add([this] { ++sessions; });
    }
    // The application paused for that many seconds of the wall clock.
    void PauseFor(double seconds) {
        // Time passes between the two notifications, so the watcher sees it as time away.
        app->SetPaused(true);
        app->PassRealTime(seconds);
        app->SetPaused(false);
    }

    AdsSessionWatcher& watcher =
        engine::GameObject::Create("AdsSessionWatcher").AddComponent<AdsSessionWatcher>();
    int sessions = 0;
};

TEST_F(AdsSessionWatcherTest, APauseLongerThanTheTimeoutStartsASession) {
    FetchRemote({{"ads_session_timeout", "60"}});
    PauseFor(60);
    EXPECT_EQ(sessions, 0) << "exactly the timeout is not longer";
    PauseFor(61);
    EXPECT_EQ(sessions, 1);
}

// Without FetchRemote the resume returns before it reads the timeout, however long the pause was.
TEST_F(AdsSessionWatcherTest, BeforeRemoteConfigurationIsActiveNoSessionStarts) {
    PauseFor(10000);
    EXPECT_EQ(sessions, 0);
}

TEST_F(AdsSessionWatcherTest, TheTestEventsAreSentOnlyWhileSwitchedOn) {
    AdsEngineAnalytics analytics;
    FetchRemote();
    // Cleared after the fetch, so only what the Log calls send is counted.
    Analytics::AnalyticsEventRecorder::Clear();
    analytics.LogPass({{"a", 0.5, 2, 1}}, 3, 10, 1, "[1]");
    analytics.LogClick(Ads::AdInfo(), "menu");
    EXPECT_TRUE(Analytics::AnalyticsEventRecorder::Events().empty());
}

TEST_F(AdsSessionWatcherTest, ATestEventStartsWithTheSessionId) {
    AdsEngineAnalytics analytics;
    FetchRemote({{"ads_test_events", "1"}});
    Analytics::AnalyticsEventRecorder::Clear();
    analytics.LogPass({{"a", 0.5, 2, 1}}, 3, 10, 1, "[1]");
    const auto& events = Analytics::AnalyticsEventRecorder::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, AdsEngineAnalytics::kPassEvent);
    // Alphabetically "attempts", "elapsed" and "entries" would come before "session_id", so this
    // shows that the parameters keep the order of insertion.
    EXPECT_EQ(events[0].Parameters.begin()->first, "session_id");
    EXPECT_EQ(std::get<std::string>(events[0].Parameters.at("entries")), "a:0.5:2:1");
}

}  // namespace
}  // namespace Orvanta::AdsEngine
