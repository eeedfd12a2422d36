#include "sdks/firebase/FirebaseAnalytics.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/Timing.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace sdks::firebase {
namespace {

class FirebaseAnalyticsTest : public engine::testing::AppFixture {
  protected:
    FirebaseAnalyticsControl& control = FirebaseAnalyticsControl::Current();
};

TEST_F(FirebaseAnalyticsTest, RecordsAndLogsEventsWithTheirTypedParameters) {
    engine::ScopedLogCapture log;
    FirebaseAnalytics::LogEvent("game_start",
                                {{"level", std::int64_t{3}}, {"ratio", 0.5}, {"mode", "daily"}});
    FirebaseAnalytics::LogEvent("splash");

    ASSERT_EQ(control.Events().size(), 2u);
    EXPECT_EQ(control.Events()[0],
              (LoggedEvent{"game_start", {{"level", std::int64_t{3}}, {"ratio", 0.5}, {"mode", "daily"}}}));
    EXPECT_TRUE(control.Events()[1].parameters.empty());
    EXPECT_TRUE(
        log->Contains("[Firebase Analytics stand-in] event game_start {level: 3, ratio: 0.5, mode: daily}"));
}

TEST_F(FirebaseAnalyticsTest, DropsEventsWhileCollectionIsOff) {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    FirebaseAnalytics::LogEvent("dropped");
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    FirebaseAnalytics::LogEvent("kept");
    ASSERT_EQ(control.Events().size(), 1u);
    EXPECT_EQ(control.Events()[0].name, "kept");
}

TEST_F(FirebaseAnalyticsTest, ResetForgetsTheUserIdAndProperties) {
    FirebaseAnalytics::SetUserId("user-1");
    FirebaseAnalytics::SetUserProperty("ab_test_name", "colours");
    EXPECT_EQ(control.UserId(), "user-1");
    EXPECT_EQ(control.UserProperties().at("ab_test_name"), "colours");

    FirebaseAnalytics::ResetAnalyticsData();
    EXPECT_FALSE(control.UserId());
    EXPECT_TRUE(control.UserProperties().empty());
    EXPECT_EQ(control.Resets(), 1);
}

TEST_F(FirebaseAnalyticsTest, AnEventLoggedOnAnotherThreadIsRecordedOnTheMainThread) {
    Deliver(Timing::OtherThread(), [] { FirebaseAnalytics::LogEvent("impression"); });
    StepUntil([&] { return !control.Events().empty(); });
    EXPECT_EQ(control.Events()[0].name, "impression");
}

}  // namespace
}  // namespace sdks::firebase
