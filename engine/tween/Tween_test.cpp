/*
 * Steps the fixture's frames by hand and checks three things: the variable a tween writes, the
 * state its handle reports, and the callbacks it fires. A tween reads and writes a local of the
 * test through captured references, and it moves only when Step or Steps runs frames, so each
 * expected value follows from the number and length of the steps. The cases cover loops, delays,
 * pausing, time scale, easing, and the ways a tween can end.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so summed steps land exactly on loop and tween ends:
// eight of them make 1 with no rounding.
constexpr float kEighth = 0.125f;

// The lambdas hold a reference to value, so the variable must outlive every step of the tween. The
// explicit linear ease keeps results proportional to time whatever the default ease is.
Tween Linear(float& value, float end, float duration) {
    return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

using TweenTest = testing::AppFixture;

// A linear tween from 0 to 1 over one second with three loops, seen at a time.
struct LoopCase {
    LoopType type;
    float at;
    float value;
};

class TweenLoopTest : public testing::AppFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRestartGoBackOrGoOn) {
    const LoopCase& c = GetParam();
    float x = 0;
    int completions = 0;
    Tween loop = Linear(x, 1, 1).SetLoops(3, c.type).OnComplete([&] { ++completions; });
    // Every case time is a multiple of an eighth, so the loop stops exactly on it: 1.25 takes ten
    // steps.
    for (float t = 0; t < c.at; t += kEighth)
        Step(kEighth);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_EQ(completions, c.at >= 3 ? 1 : 0);
    EXPECT_EQ(loop.IsActive(), c.at < 3);
}

// At 1.25 the second loop is a quarter done: Restart gives 0.25, Yoyo runs backwards to 0.75, and
// Incremental adds the finished loop for 1.25. At 3 the tween has ended and keeps its last value;
// Yoyo ends at 1 because its third loop runs forwards.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{LoopType::Restart, 1.25f, 0.25f}, LoopCase{LoopType::Restart, 3, 1},
                      LoopCase{LoopType::Yoyo, 1.25f, 0.75f}, LoopCase{LoopType::Yoyo, 2.25f, 0.25f},
                      LoopCase{LoopType::Yoyo, 3, 1}, LoopCase{LoopType::Incremental, 1.25f, 1.25f},
                      LoopCase{LoopType::Incremental, 3, 3}));

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
    float alpha = 1;
    Tween blink = Linear(alpha, 0, 0.75f).SetLoops(-1);
    EXPECT_TRUE(std::isinf(blink.Duration()));
    Steps(100);
    EXPECT_TRUE(blink.IsActive());
    // An endless tween has no last loop, so Complete settles on the end of the loop it is in, here
    // 0.
    blink.Complete();
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_FALSE(blink.IsActive());
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueItFindsThen) {
    float x = 0;
    std::vector<int> starts;
    Tween move = Linear(x, 10, 0.5f).SetDelay(0.25f).OnStart([&] { starts.push_back(Time::FrameCount()); });
    Step(kEighth);
    x = 6;  // changed during the delay: the tween starts from here
    Step(kEighth);
    // Two steps of 0.125 use up the delay, so OnStart fires in frame 2, and x still holds the 6 it
    // was given.
    EXPECT_EQ(starts, std::vector<int>{2});
    EXPECT_FLOAT_EQ(x, 6);
    // Half of the 0.5 seconds has then passed: 6 + (10 - 6) * 0.5 = 8.
    Steps(2, kEighth);
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_FLOAT_EQ(move.Delay(), 0.25f);
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    float y = 100;
    // The -30 is taken as a change, not as a target: 100 - 30 = 70.
    Linear(y, -30, 0.25f).SetRelative();
    Steps(2, kEighth);
    EXPECT_FLOAT_EQ(y, 70);
}

TEST_F(TweenTest, ZeroDurationTweenAppliesItsEndAtTheNextFrame) {
    float alpha = 0;
    bool completed = false;
    tween::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 0.8f, 0).OnComplete([&] {
        completed = true;
    });
    // Making the tween writes nothing; even with no duration the end value waits for the next
    // frame.
    EXPECT_FLOAT_EQ(alpha, 0);
    Step();
    EXPECT_FLOAT_EQ(alpha, 0.8f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PausedTweensStandStillUntilPlayed) {
    float x = 0;
    Tween move = Linear(x, 1, 0.5f);
    move.Pause();
    // These steps add up to the whole duration, yet none of it counts: after Play, a single step
    // gives 0.125 / 0.5 = 0.25.
    Steps(4, kEighth);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    Step(kEighth);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_TRUE(move.IsPlaying());
}

TEST_F(TweenTest, ScaledTimeStopsWithTheTimeScaleUnlessTheTweenIgnoresIt) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    Steps(2, kEighth);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    // At double scale one step counts as 0.25 seconds for the scaled tween, but still 0.125 for
    // the other, which goes from 0.25 to 0.375.
    Time::SetTimeScale(2);
    Step(kEighth);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.375f);
}

TEST_F(TweenTest, TweensWithoutAnEaseTakeTheDefaultOfTheirMaking) {
    float a = 0, b = 0;
    auto plain = [](float& v) {
        return tween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, 1, 1);
    };
    EXPECT_EQ(tween::DefaultEase(), Ease::OutQuad);
    plain(a);
    // The first tween was made before this change and keeps OutQuad: halfway, 1 - 0.5 * 0.5 =
    // 0.75, against 0.5 for the linear one.
    tween::SetDefaultEase(Ease::Linear);
    plain(b);
    Steps(4, kEighth);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, CustomCurveEasesTheProgress) {
    float x = 0;
    tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10, 1)
        .SetEase(AnimationCurve::Linear(0, 1, 1, 0));
    Steps(2, kEighth);
    EXPECT_FLOAT_EQ(x, 7.5f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTopLevelTweens) {
    int target = 0, other = 0;
    float a = 0, b = 0, c = 0;
    Tween first = Linear(a, 1, 1).SetTarget(&target);
    Tween second = Linear(b, 1, 1).SetTarget(&other);
    Sequence holder = Sequence::Create();
    // This tween has the same target as the first but belongs to the sequence, so Kill below
    // counts one and leaves the holder active.
    holder.Append(Linear(c, 1, 1).SetTarget(&target));
    Step(kEighth);
    EXPECT_EQ(tween::Kill(&target), 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(holder.IsActive());
    EXPECT_EQ(tween::Kill(&other, true), 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenTest, LinkedTweenIsKilledWhenItsObjectIsDestroyed) {
    GameObject& owner = GameObject::Create("owner");
    float x = 0;
    bool killed = false;
    Tween move = Linear(x, 1, 1).SetLink(owner).OnKill([&] { killed = true; });
    Step(kEighth);
    // The tween ends by the next step without another write, so x stays at the 0.125 of the first
    // step.
    Destroy(owner);
    Step(kEighth);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FLOAT_EQ(x, 0.125f);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EmptyHandlesIgnoreControls) {
    Tween none;
    none.Kill();
    none.Complete();
    none.Pause();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);
}

TEST_F(TweenTest, AGetterThatThrowsIsLoggedAndEndsTheTween) {
    ScopedLogCapture capture;
    bool killed = false;
    Tween broken =
        tween::To<float>([]() -> float { throw std::runtime_error("no target"); }, [](float) {}, 1, 1)
            .OnKill([&] { killed = true; });
    // The getter is first called when the tween starts, so the exception arises inside this step
    // and not where the tween is made.
    Step();
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "no target"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(killed);
}

}  // namespace
}  // namespace engine
