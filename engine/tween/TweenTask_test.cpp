/*
 * Checks how awaits on a tween end when it completes, is killed, is cancelled through a token or
 * loses its App. Most tests play the two fades of TwoFades in fixed steps, and HideThenMark stores
 * the frame in which its await went on. A resumedAt of 0 therefore means that the code after the
 * await did not run.
 */
#include "engine/tween/TweenTask.h"

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/tasks/Cancellation.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A power of two, so frame times add up without rounding and two frames fill one 0.25 s fade.
constexpr float kEighth = 0.125f;

using TweenTaskTest = testing::AppFixture;

// Fades to 0.5 and then to 0, 0.5 s or four frames of kEighth in all. The tweens keep a reference
// to alpha, so it must outlive them.
Sequence TwoFades(float& alpha) {
    auto fade = [&alpha](float to) {
        return tween::To<float>([&alpha] { return alpha; }, [&alpha](float v) { alpha = v; }, to, 0.25f);
    };
    return Sequence::Create().Append(fade(0.5f)).Append(fade(0));
}

// Awaits the sequence, then records the frame it went on in.
Task<> HideThenMark(Sequence sequence, CancellationToken token, int& resumedAt, bool normalOnKill = false) {
    if (normalOnKill)
        co_await tween::AwaitEnd(sequence, token);
    else
        co_await tween::AwaitCompletion(sequence, token);
    resumedAt = Time::FrameCount();
}

TEST_F(TweenTaskTest, AwaitResumesInTheFrameTheSequenceCompletes) {
    float alpha = 1;
    int resumedAt = 0;
    Task<> hide = HideThenMark(TwoFades(alpha), {}, resumedAt);
    // Three frames reach 0.375 s, halfway through the second fade; the fourth reaches 0.5 s and
    // completes the sequence.
    Steps(3, kEighth);
    EXPECT_FALSE(hide.IsCompleted());
    Step(kEighth);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(resumedAt, 4);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenTaskTest, CancellingTheTokenKillsTheSequenceAndEndsTheAwaitAsCancelled) {
    float alpha = 1;
    int resumedAt = 0;
    bool completed = false;
    CancellationTokenSource source;
    Sequence sequence = TwoFades(alpha).OnComplete([&] { completed = true; });
    Task<> hide = HideThenMark(sequence, source.Token(), resumedAt);
    Step(kEighth);
    source.Cancel();
    EXPECT_TRUE(hide.IsCanceled());
    EXPECT_FALSE(sequence.IsActive());
    float stoppedAt = alpha;
    Steps(4, kEighth);
    EXPECT_FLOAT_EQ(alpha, stoppedAt);
    EXPECT_FALSE(completed);
    // The cancelled await throws inside HideThenMark, so the line that stores the frame is
    // skipped.
    EXPECT_EQ(resumedAt, 0);
}

TEST_F(TweenTaskTest, AwaitEndCompletesNormallyWhenTheTweenIsKilled) {
    float alpha = 1;
    int resumedAt = 0;
    CancellationTokenSource source;
    Sequence sequence = TwoFades(alpha);
    Task<> byToken = HideThenMark(sequence, source.Token(), resumedAt, true);
    Step(kEighth);
    source.Cancel();
    EXPECT_TRUE(byToken.IsCompletedSuccessfully());
    // The cancel comes between steps, so the await goes on while the frame count is still 1.
    EXPECT_EQ(resumedAt, 1);

    Sequence other = TwoFades(alpha);
    // Two waits on one sequence: the same kill ends the first normally and the second as
    // cancelled.
    Task<> byKill = tween::AwaitEnd(other);
    Task<> cancelled = tween::AwaitCompletion(other);
    other.Kill();
    EXPECT_TRUE(byKill.IsCompletedSuccessfully());
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(TweenTaskTest, AwaitingATweenThatHasEndedFinishesAtOnce) {
    float alpha = 1;
    Sequence done = TwoFades(alpha);
    done.Complete();
    EXPECT_TRUE(tween::AwaitCompletion(done).IsCompletedSuccessfully());
    Sequence killed = TwoFades(alpha);
    killed.Kill();
    EXPECT_TRUE(tween::AwaitCompletion(killed).IsCanceled());
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    Sequence running = TwoFades(alpha);
    // A token cancelled beforehand still kills the running sequence, as the next check shows.
    EXPECT_TRUE(tween::AwaitCompletion(running, cancelled.Token()).IsCanceled());
    EXPECT_FALSE(running.IsActive());
}

TEST_F(TweenTaskTest, APendingAwaitIsCancelledWhenTheAppEnds) {
    float alpha = 1;
    int resumedAt = 0;
    // Endless loops leave the end of the App as the only thing that can end this wait.
    Task<> hide = HideThenMark(TwoFades(alpha).SetLoops(-1), {}, resumedAt);
    Step();
    app.reset();
    EXPECT_TRUE(hide.IsCanceled());
}

}  // namespace
}  // namespace engine
