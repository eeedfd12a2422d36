/*
 * Checks when and on which thread answers arrive, and in which order an AnswerScript hands them
 * out. The timing tests step the App's frames themselves, while the script test needs no App.
 */
#include "sdks/common/Timing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/AnswerScript.h"

namespace sdks {
namespace {

class TimingTest : public engine::testing::AppFixture {};

TEST_F(TimingTest, AtOnceRunsInsideTheCall) {
    bool answered = false;
    Deliver(Timing::AtOnce(), [&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Arrival(Timing::AtOnce()).IsCompletedSuccessfully());
}

// The loop sets the frame number before each step, so the answer records the frame it runs in.
// Going on to frame 5 also shows that it runs once: a second run would overwrite the 3.
TEST_F(TimingTest, AfterFramesRunsOnTheMainThreadAtTheGivenFrame) {
    int answeredAtFrame = 0;
    int frame = 0;
    Deliver(Timing::AfterFrames(3), [&] {
        EXPECT_TRUE(engine::IsMainThread());
        answeredAtFrame = frame;
    });
    for (frame = 1; frame <= 5; ++frame)
        Step();
    EXPECT_EQ(answeredAtFrame, 3);
}

TEST_F(TimingTest, OtherThreadRunsOffTheMainThreadAndTheReceiverHandsItOver) {
    // Atomic because a worker writes it and the main thread reads it. The other flag is written
    // and read on the main thread alone.
    std::atomic<bool> ranOffMain = false;
    bool handedOver = false;
    Deliver(Timing::OtherThread(), [&] {
        ranOffMain = !engine::IsMainThread();
        engine::RunOnMainThread([&] { handedOver = engine::IsMainThread(); });
    });
    // Waiting here also keeps the captured locals alive until both callbacks have run.
    StepUntil([&] { return handedOver; });
    EXPECT_TRUE(ranOffMain);
}

TEST_F(TimingTest, ArrivalFromAnotherThreadCompletesOnTheMainThread) {
    engine::Task<> arrival = Arrival(Timing::OtherThread());
    bool continuedOnMain = false;
    arrival.OnCompleted([&] { continuedOnMain = engine::IsMainThread(); });
    StepUntil([&] { return arrival.IsCompleted(); });
    EXPECT_TRUE(arrival.IsCompletedSuccessfully());
    EXPECT_TRUE(continuedOnMain);
}

// The flag is held by reference across the suspension, so it must outlive the coroutine.
engine::Task<> AwaitArrival(Timing timing, bool& resumed) {
    co_await Arrival(timing);
    resumed = true;
}

TEST_F(TimingTest, AnAnswerStillWaitingWhenTheAppEndsIsDropped) {
    bool resumed = false;
    engine::Task<> waiting = AwaitArrival(Timing::AfterFrames(100), resumed);
    Step();
    // Ends the App after 1 of the 100 frames. The pending wait is canceled, so the code after
    // co_await never runs.
    app.reset();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(resumed);
}

// The standing failure is set first, yet both queued answers come before it. Once they are used up
// it repeats without end, and every Next counts as a call.
TEST(AnswerScriptTest, QueuedAnswersGoFirstThenTheStandingOne) {
    AnswerScript<std::string> script;
    script.Fail("down");
    script.SucceedOnce(Timing::AtOnce());
    script.FailOnce("throttled", Timing::AfterFrames(4));

    Answer<std::string> first = script.Next();
    EXPECT_FALSE(first.Failed());
    EXPECT_EQ(first.timing.GetKind(), Timing::Kind::AtOnce);
    Answer<std::string> second = script.Next();
    EXPECT_EQ(second.failure, "throttled");
    EXPECT_EQ(second.timing.Frames(), 4);
    EXPECT_EQ(script.Next().failure, "down");
    EXPECT_EQ(script.Next().failure, "down");
    EXPECT_EQ(script.Calls(), 4);
}

}  // namespace
}  // namespace sdks
