/*
 * Steps a test app frame by frame and checks in which frame each wait ends and whether it
 * succeeds, faults or is cancelled. Conditions are lambdas over local variables, so a test can
 * change the outcome between frames.
 */
#include "core/tools/TaskHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/loop/Time.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

class TaskHelperTest : public engine::testing::AppFixture {};

TEST_F(TaskHelperTest, WaitUntilPollsUntilTheConditionHolds) {
    EXPECT_TRUE(TaskHelper::WaitUntil([] { return true; }).IsCompletedSuccessfully()) << "no delay when true";

    bool ready = false;
    int tests = 0;
    engine::Task<> task = TaskHelper::WaitUntil([&] {
        ++tests;
        return ready;
    });
    Steps(3);
    EXPECT_FALSE(task.IsCompleted());
    // One test ran inside the call itself and three more in the three frames.
    EXPECT_EQ(tests, 4) << "tested at once and once per frame after";
    ready = true;
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskHelperTest, WaitWhileCompletesWhenTheConditionFails) {
    bool busy = true;
    engine::Task<> task = TaskHelper::WaitWhile([&] { return busy; });
    Step();
    EXPECT_FALSE(task.IsCompleted());
    busy = false;
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskHelperTest, ThrowingConditionFaultsTheWait) {
    int tests = 0;
    engine::Task<> task = TaskHelper::WaitUntil([&]() -> bool {
        // The first test happens inside the WaitUntil call, so throwing on the second proves that
        // an exception raised in a later frame lands in the task.
        if (++tests == 2)
            throw std::runtime_error("condition failed");
        return false;
    });
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(TaskHelperTest, WaitTimeCountsRealTimeInWholeMilliseconds) {
    EXPECT_TRUE(TaskHelper::WaitTime(0).IsCompletedSuccessfully());
    EXPECT_TRUE(TaskHelper::WaitTime(-1).IsCompletedSuccessfully());

    // 0.5 ms is truncated to 0, yet this takes the delay path, unlike the two calls above, which
    // complete at once.
    engine::Task<> zeroMilliseconds = TaskHelper::WaitTime(0.0005f);
    EXPECT_FALSE(zeroMilliseconds.IsCompleted()) << "a delay of 0 ms still waits for the next frame";

    // A scale of 0 stops game time, so only waits on real time can finish below.
    engine::Time::SetTimeScale(0);
    engine::Task<> halfSecond = TaskHelper::WaitTime(0.5f);
    engine::Task<> tick = TaskHelper::WaitTick();
    // A quarter of a second covers the 10 ms tick but only half of the 500 ms wait.
    Step(0.25f);
    EXPECT_TRUE(zeroMilliseconds.IsCompletedSuccessfully());
    EXPECT_TRUE(tick.IsCompletedSuccessfully());
    EXPECT_FALSE(halfSecond.IsCompleted());
    Step(0.25f);
    EXPECT_TRUE(halfSecond.IsCompletedSuccessfully()) << "the time scale does not stretch the wait";
}

TEST_F(TaskHelperTest, CancelledTokenEndsWaitTimeAsCancelled) {
    engine::CancellationTokenSource source;
    engine::Task<> task = TaskHelper::WaitTime(5, source.Token());
    Step();
    source.Cancel();
    // Cancellation shows after the next frame, long before the five seconds are over.
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Orvanta::Core::Tools
