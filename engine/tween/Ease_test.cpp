#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float half;  // the eased progress at 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-4f);
    EXPECT_NEAR(EvaluateEase(c.ease, 2), 1, 1e-6f) << "progress is clamped";
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 1 - std::sqrt(0.5f)},
                      EaseCase{Ease::OutSine, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                      EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 1 - std::sqrt(0.75f)}, EaseCase{Ease::OutCirc, std::sqrt(0.75f)},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f}));

TEST(EaseShapeTest, BackCurvesOvershootTheirEnds) {
    float lowest = 0, highest = 1;
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
    }
    EXPECT_LT(lowest, -0.09f);
    EXPECT_GT(highest, 1.09f);
}

}  // namespace
}  // namespace engine
