#include "core/tools/TweenExtensions.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

constexpr float kEighth = 0.125f;

class TweenExtensionsTest : public engine::ui::testing::UiFixture {
  protected:
    TweenExtensionsTest() {
        label.SetText("12");
        label.SetAlpha(0.5f);
        rect.SetAnchoredPosition({7, 40});
    }

    engine::ui::Text& label =
        CreateRect("Counter", canvasRect, {0, 0, 100, 50}).GetGameObject().AddComponent<engine::ui::Text>();
    engine::ui::RectTransform& rect = label.GetRectTransform();
};

TEST_F(TweenExtensionsTest, ChangeTextVerticalSlidesTheOldTextOutAndTheNewOneIn) {
    engine::Sequence roll = DOChangeTextVertical(label, "13", 25, 1);
    EXPECT_FLOAT_EQ(roll.Duration(), 1);

    Step(kEighth);  // a quarter of the way out: reset, then the quartic ease-in has barely begun
    EXPECT_EQ(label.GetText(), "12");
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 7);
    EXPECT_NEAR(rect.AnchoredPosition().y, -25 * std::pow(0.25f, 4), 1e-4);
    EXPECT_NEAR(label.Alpha(), 1 - std::pow(0.25f, 4), 1e-4);

    Steps(3, kEighth);  // the end of the first half
    EXPECT_EQ(label.GetText(), "13");
    EXPECT_NEAR(rect.AnchoredPosition().y, 25, 1e-4);
    EXPECT_NEAR(label.Alpha(), 0, 1e-4);

    Step(kEighth);  // a quarter of the way in: the quartic ease-out has done most of it
    const float eased = 1 - std::pow(0.75f, 4);
    EXPECT_NEAR(rect.AnchoredPosition().y, 25 - 25 * eased, 1e-4);
    EXPECT_NEAR(label.Alpha(), eased, 1e-4);

    Steps(3, kEighth);
    EXPECT_FALSE(roll.IsActive());
    EXPECT_EQ(label.GetText(), "13");
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{7, 0}));
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
}

TEST_F(TweenExtensionsTest, ChangeTextVerticalComesBackToTheRestPosition) {
    DOChangeTextVertical(label, "13", 10, 0.5f, 40);
    Steps(5, kEighth);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{7, 40}));
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
}

TEST_F(TweenExtensionsTest, ALabelDestroyedDuringTheRollEndsIt) {
    engine::Sequence roll = DOChangeTextVertical(label, "13", 25, 1);
    Step(kEighth);
    engine::Destroy(label.GetGameObject());
    Steps(8, kEighth);
    EXPECT_FALSE(roll.IsActive());
}

TEST(ReversedTest, MirrorsTheKeysInTime) {
    const engine::AnimationCurve curve{{0, 2, 0, 1, 0.2f, 0.4f, engine::WeightedMode::Both},
                                       {1, 5, 3, 4, 0.1f, 0.3f, engine::WeightedMode::In}};
    const engine::AnimationCurve reversed = Reversed(curve);
    ASSERT_EQ(reversed.Length(), 2);
    EXPECT_EQ(reversed.Keys()[0], (engine::Keyframe{0, 5, -4, -3, 0.3f, 0.1f, engine::WeightedMode::In}));
    EXPECT_EQ(reversed.Keys()[1], (engine::Keyframe{1, 2, -1, 0, 0.4f, 0.2f, engine::WeightedMode::Both}));
    EXPECT_EQ(curve.Keys()[0].value, 2) << "the original is unchanged";
    EXPECT_EQ(Reversed(engine::AnimationCurve()).Length(), 0);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
