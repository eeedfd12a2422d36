/*
 * Runs the two review steps against default and scripted answers and checks when each task
 * completes and with what. Step moves the App one frame on, which is how the tests tell a pending
 * answer from one that has arrived.
 */
#include "sdks/review/ReviewManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/review/ReviewControl.h"

namespace sdks::review {
namespace {

class ReviewManagerTest : public engine::testing::AppFixture {
  protected:
    ReviewManager manager;
    ReviewControl& control = ReviewControl::Current();
};

TEST_F(ReviewManagerTest, OnTheDesktopBothStepsSucceedAtTheNextFrame) {
    engine::ScopedLogCapture log;
    engine::Task<ReviewFlowRequest> request = manager.RequestReviewFlow();
    EXPECT_FALSE(request.IsCompleted());
    Step();
    ASSERT_EQ(request.GetResult().error, ReviewErrorCode::NoError);
    ASSERT_TRUE(request.GetResult().info);

    // The launch takes the info that the request produced, so the request must have succeeded
    // first; the ASSERT above guards the dereference.
    engine::Task<ReviewErrorCode> launch = manager.LaunchReviewFlow(*request.GetResult().info);
    Step();
    EXPECT_EQ(launch.GetResult(), ReviewErrorCode::NoError);
    EXPECT_EQ(control.FlowsLaunched(), 1);
    EXPECT_TRUE(log->Contains("[Review stand-in] the store's review dialog may show now"));
}

TEST_F(ReviewManagerTest, ScriptedStepsReportTheirErrorCodes) {
    control.Request().FailOnce(ReviewErrorCode::NoNetwork, Timing::AtOnce());
    // With AtOnce the request is complete when the call returns, so its result can be read without
    // a Step.
    ReviewFlowRequest failed = manager.RequestReviewFlow().GetResult();
    EXPECT_EQ(failed.error, ReviewErrorCode::NoNetwork);
    EXPECT_FALSE(failed.info);

    // Two frames: the launch is still pending after the first Step and complete after the second.
    control.Launch().FailOnce(ReviewErrorCode::StoreUnavailable, Timing::AfterFrames(2));
    engine::Task<ReviewErrorCode> launch = manager.LaunchReviewFlow(ReviewInfo{});
    Step();
    EXPECT_FALSE(launch.IsCompleted());
    Step();
    EXPECT_EQ(launch.GetResult(), ReviewErrorCode::StoreUnavailable);
    EXPECT_EQ(control.FlowsLaunched(), 0);
}

TEST_F(ReviewManagerTest, AnAnswerFromAnotherThreadCompletesOnTheMainThread) {
    control.Request().Succeed(Timing::OtherThread());
    engine::Task<ReviewFlowRequest> request = manager.RequestReviewFlow();
    // An answer from another thread arrives at no fixed frame, so frames are stepped until the
    // task completes instead of being counted.
    StepUntil([&] { return request.IsCompleted(); });
    EXPECT_EQ(request.GetResult().error, ReviewErrorCode::NoError);
}

}  // namespace
}  // namespace sdks::review
