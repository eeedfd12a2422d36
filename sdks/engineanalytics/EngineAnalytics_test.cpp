#include "sdks/engineanalytics/EngineAnalytics.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/Timing.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"

namespace sdks::engineanalytics {
namespace {

class EngineAnalyticsTest : public engine::testing::AppFixture {
  protected:
    EngineAnalyticsControl& control = EngineAnalyticsControl::Current();
};

TEST_F(EngineAnalyticsTest, EventsWaitForTheResumedInitialisationAndKeepTheirOrder) {
    EngineAnalytics::CustomEvent("first", {{"n", std::int32_t{1}}});
    EngineAnalytics::CustomEvent("second", {});
    EXPECT_TRUE(control.Sent().empty());
    EXPECT_EQ(control.HeldBack().size(), 2u);

    EngineAnalytics::ResumeInitialization();
    EngineAnalytics::CustomEvent("third", {});
    ASSERT_EQ(control.Sent().size(), 3u);
    EXPECT_EQ(control.Sent()[0], (CustomEventRecord{"first", {{"n", std::int32_t{1}}}}));
    EXPECT_EQ(control.Sent()[2].name, "third");
    EXPECT_TRUE(control.HeldBack().empty());
}

TEST_F(EngineAnalyticsTest, AnEventFromAnotherThreadIsTakenOverOnTheMainThread) {
    EngineAnalytics::ResumeInitialization();
    Deliver(Timing::OtherThread(), [] { EngineAnalytics::CustomEvent("from_worker", {}); });
    StepUntil([&] { return !control.Sent().empty(); });
    EXPECT_EQ(control.Sent()[0].name, "from_worker");
}

}  // namespace
}  // namespace sdks::engineanalytics
