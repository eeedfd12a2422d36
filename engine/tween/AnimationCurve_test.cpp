#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearAndEaseInOutCurves) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 10);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f})
        EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(1), 5, 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 1.5625f, 1e-5f);  // 10 * (3s^2 - 2s^3) at s = 0.25
}

TEST(AnimationCurveTest, KeepsTheEndValuesOutsideItsKeys) {
    AnimationCurve curve{Keyframe(1, 5), Keyframe(2, 7)};
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 7);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve single{Keyframe(0, 4)};
    EXPECT_FLOAT_EQ(single.Evaluate(0.5f), 4);
}

TEST(AnimationCurveTest, KeysAreOrderedByTime) {
    AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0)};
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 9)), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 1);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    float infinity = std::numeric_limits<float>::infinity();
    AnimationCurve step{Keyframe(0, 1, 0, infinity), Keyframe(1, 3, infinity, 0)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 3);
}

TEST(AnimationCurveTest, WeightsOfAThirdGiveTheUnweightedCurve) {
    AnimationCurve plain{Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)};
    AnimationCurve weighted{Keyframe(0, 0, 0, 2, 1.0f / 3, 1.0f / 3, WeightedMode::Both),
                            Keyframe(1, 1, -1, 0, 1.0f / 3, 1.0f / 3, WeightedMode::Both)};
    for (float t = 0; t <= 1; t += 0.125f)
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;
}

TEST(AnimationCurveTest, HeavierWeightsPullTheCurveTowardsTheTangent) {
    // Leaving the first key with slope 0: a longer handle keeps the curve low for longer.
    AnimationCurve light{Keyframe(0, 0, 0, 0, 0, 0.1f, WeightedMode::Out), Keyframe(1, 1)};
    AnimationCurve heavy{Keyframe(0, 0, 0, 0, 0, 0.9f, WeightedMode::Out), Keyframe(1, 1)};
    EXPECT_LT(heavy.Evaluate(0.4f), light.Evaluate(0.4f));
}

TEST(AnimationCurveTest, ReversedMirrorsTheCurveInTime) {
    AnimationCurve curve{Keyframe(0, 0, 0, 2, 0.2f, 0.4f, WeightedMode::None),
                         Keyframe(1, 1, 0.5f, 0, 0.6f, 0.8f)};
    AnimationCurve reversed = curve.Reversed();
    ASSERT_EQ(reversed.Length(), 2);
    const Keyframe& first = reversed.Keys()[0];
    const Keyframe& last = reversed.Keys()[1];
    EXPECT_FLOAT_EQ(first.time, 0);
    EXPECT_FLOAT_EQ(first.value, 1);
    EXPECT_FLOAT_EQ(first.inTangent, -0.0f);
    EXPECT_FLOAT_EQ(first.outTangent, -0.5f);
    EXPECT_FLOAT_EQ(first.inWeight, 0.8f);
    EXPECT_FLOAT_EQ(first.outWeight, 0.6f);
    EXPECT_EQ(first.weightedMode, WeightedMode::Both);
    EXPECT_FLOAT_EQ(last.time, 1);
    EXPECT_FLOAT_EQ(last.value, 0);
    EXPECT_FLOAT_EQ(last.inTangent, -2);
    EXPECT_EQ(last.weightedMode, WeightedMode::None);
    EXPECT_EQ(curve.Keys()[0].value, 0) << "the original is unchanged";

    AnimationCurve unweighted{Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)};
    for (float t = 0; t <= 1; t += 0.125f)
        EXPECT_NEAR(unweighted.Reversed().Evaluate(t), unweighted.Evaluate(1 - t), 1e-5f);
    EXPECT_EQ(AnimationCurve().Reversed(), AnimationCurve());
}

}  // namespace
}  // namespace engine
