/*
 * Tests the scaling button through simulated pointer input and the loader by calling it directly.
 * Step counts are chosen against the button's 0.3 s tween, while the loader tests pass exact
 * seconds, so that its angles can be computed from the 1.5 s turn.
 */
#include "ui/elements/ButtonWithScaleAnimation.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/testing/UiFixture.h"
#include "ui/elements/LoaderAnimation.h"

namespace Orvanta::UI::Elements {
namespace {

class SmallElementsTest : public engine::ui::testing::UiFixture {
  protected:
    float Scale(const engine::Component& component) { return component.GetTransform().LocalScale().x; }
};

TEST_F(SmallElementsTest, TheButtonShrinksWhilePressedAndComesBackOnRelease) {
    auto& image = CreateImage("Button", canvasRect, {100, 100, 200, 100});
    auto& button = image.GetGameObject().AddComponent<ButtonWithScaleAnimation>();
    const engine::Color tint = image.RenderTint();
    Step();

    // The middle of the button, whose rect starts at (100, 100) and measures 200 by 100.
    input->Press({200, 150});
    // About half of the 0.3 s, so the scale must lie strictly between its two ends; a jump
    // straight to 0.95 would fail.
    Steps(10);
    EXPECT_LT(Scale(button), 1.0f);
    EXPECT_GT(Scale(button), 0.95f);
    Steps(10);  // 0.3 s after the press
    EXPECT_FLOAT_EQ(Scale(button), 0.95f);
    EXPECT_EQ(image.RenderTint(), tint);  // no colour transition

    input->Release();
    Steps(20);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(SmallElementsTest, AnInactiveButtonDoesNotAnimateAndDisablingResetsItsScale) {
    auto& image = CreateImage("Button", canvasRect, {100, 100, 200, 100});
    auto& button = image.GetGameObject().AddComponent<ButtonWithScaleAnimation>();
    Step();
    input->Press({200, 150});
    // Leaves the shrinking tween unfinished, so that disabling the object has to stop it as well
    // as reset the scale.
    Steps(5);
    image.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    // Longer than the whole tween, so one that was still running would have moved the scale off 1.
    Steps(20);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(SmallElementsTest, TheLoaderTurnsOnceEveryOneAndAHalfSecondsAndRestartsOnPlay) {
    auto& spinner = CreateRect("Spinner", canvasRect, {0, 0, 50, 50});
    auto& loader = canvasRect.GetGameObject().AddComponent<LoaderAnimation>();
    loader.SetRectTransform(&spinner);
    // Hidden first, so that the check after Play shows that Play itself makes it visible.
    spinner.GetGameObject().SetActive(false);

    loader.Play();
    EXPECT_TRUE(spinner.GetGameObject().ActiveSelf());
    // 0.375 s of a 1.5 s turn is a quarter, 90 degrees.
    Step(0.375f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 90, 0.5);  // linear: a quarter turn
    Step(0.75f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 270, 0.5);
    // The total is now 1.875 s: one full turn of 1.5 s and another 0.375 s, hence 90 degrees
    // again.
    Step(0.75f);  // past a full turn, the next loop from 0
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 90, 0.5);

    // Taken while one spin is running, so an equal count after the second Play means that the spin
    // was replaced, not doubled.
    const int running = engine::tween::ActiveCount();
    loader.Play();
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 0, 0.01);
    EXPECT_EQ(engine::tween::ActiveCount(), running);  // the old spin was stopped
    Step(0.375f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 90, 0.5);

    loader.Stop();
    EXPECT_FALSE(spinner.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::tween::ActiveCount(), running - 1);
}

}  // namespace
}  // namespace Orvanta::UI::Elements
