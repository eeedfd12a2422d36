/*
 * Drives the tutorial views on real user-interface objects inside the engine's test fixture and
 * checks what they leave behind: alphas, positions, canvases and texts. The tests build their
 * objects through the Ui helper, call a view, and advance time with Step, Steps or StepUntil. A
 * value read straight after a call, with no step between, shows that the call acts at once; a
 * value read after steps belongs to an animation or to deferred work.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/views/ClientTutorialFinger.h"
#include "tutorials/views/HandView.h"
#include "tutorials/views/TutorShadowController.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"
#include "tutorials/views/TutorialProgress.h"

namespace Client::Scripts::Tutorials {
namespace {

class TutorialViewsTest : public engine::testing::AppFixture {
  protected:
    // T is built without arguments here. Views that need references to other components are added
    // afterwards through GetGameObject().AddComponent, once those components exist.
    template <class T>
    T& Ui(const char* name) {
        return engine::ui::CreateUiObject(name).GetGameObject().AddComponent<T>();
    }
};

TEST_F(TutorialViewsTest, TheCutOutShowsAtOnceAndALaterAnimatedCallStartsFromThere) {
    auto& base = Ui<engine::ui::CanvasGroup>("Base");
    auto& withVoid = Ui<engine::ui::CanvasGroup>("WithVoid");
    auto& plain = Ui<engine::ui::CanvasGroup>("Plain");
    auto& background = base.GetGameObject().AddComponent<TutorialBackgroundWithVoid>(
        TutorialBackgroundWithVoid::Parts{nullptr, &base, &withVoid, &plain});
    background.SetEnableVoid(true, false, 1);
    EXPECT_FLOAT_EQ(withVoid.Alpha(), 1);
    EXPECT_FLOAT_EQ(plain.Alpha(), 0);

    // The bounds only ask that the one-second fade is under way after 30 steps, so they don't fix
    // its easing curve.
    background.SetEnableVoid(false, true, 1);
    Steps(30);
    EXPECT_GT(background.VoidVisibility(), 0.1f);
    EXPECT_LT(background.VoidVisibility(), 0.9f);
    // The two backgrounds cross-fade: whatever alpha one loses the other gains, for example 0.4
    // and 0.6.
    EXPECT_FLOAT_EQ(withVoid.Alpha() + plain.Alpha(), 1);
    // This call interrupts the running fade. The 40 steps after it give a leftover tween time to
    // pull the visibility back towards 0, which the check would catch.
    background.SetEnableVoid(true, false, 1);
    Steps(40);
    EXPECT_FLOAT_EQ(background.VoidVisibility(), 1) << "the stopped tween writes nothing more";
}

TEST_F(TutorialViewsTest, AnObjectLiftedOverTheVoidGetsOneCanvasFiveStepsUpAndGoesBackWhole) {
    auto& window = Ui<engine::ui::Canvas>("Window");
    window.SetSortingOrder(10);
    auto& keyboard = engine::ui::CreateUiObject("Keyboard");
    TutorialBackgroundWithVoid::BringToFront(window, keyboard);
    // The second call must reuse the canvas of the first: the order stays 10 + 5 = 15 and doesn't
    // climb to 20.
    TutorialBackgroundWithVoid::BringToFront(window, keyboard);
    EXPECT_EQ(keyboard.GetGameObject().GetComponents<engine::ui::Canvas>().size(), 1u);
    EXPECT_EQ(keyboard.GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(), 15);
    TutorialBackgroundWithVoid::SendToBack(keyboard);
    // The components are looked up after a step, so their removal may wait for the end of the
    // frame.
    Step();
    EXPECT_EQ(keyboard.GetGameObject().GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_EQ(keyboard.GetGameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
}

TEST_F(TutorialViewsTest, TheShadowComesBackToEachImagesOwnAlpha) {
    auto& light = Ui<engine::ui::Image>("Light");
    auto& dark = Ui<engine::ui::Image>("Dark");
    // The alphas differ and are set before the controller sees the images. Once both are faded
    // out, 0.3 and 0.8 can come back only if the controller remembered a value for each image.
    light.SetAlpha(0.3f);
    dark.SetAlpha(0.8f);
    TutorShadowController shadow({&light, &dark});
    shadow.SetVisible(false, true, 0.5f);
    Steps(40);
    EXPECT_FLOAT_EQ(light.GetColor().a, 0);
    shadow.SetVisible(true, false, 0);
    EXPECT_FLOAT_EQ(light.GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(dark.GetColor().a, 0.8f);
}

TEST_F(TutorialViewsTest, AMirroredFingerBobsToTheLowerLeft) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        auto& group = Ui<engine::ui::CanvasGroup>("Finger");
        auto& finger = group.GetGameObject().AddComponent<UI::Tutor::ClientTutorialFinger>(group);
        finger.SetPosition({500, 500, 3}, mirrored);
        auto bob = finger.ActivateMoveAnimation(0.5f, {}, 50);
        // The step equals the duration passed above, so the finger is read at the far end of its
        // bob. From (500, 500) with a distance of 50, that is (550, 450), or (450, 450) when
        // mirrored. The depth of 3 given to SetPosition ends up as 0.
        Step(0.5f);
        const engine::Vector3 at = finger.GetGameObject().GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, mirrored ? 450 : 550);
        EXPECT_FLOAT_EQ(at.y, 450);
        EXPECT_FLOAT_EQ(at.z, 0);
        finger.DeactivateMoveAnimation();
        Step();
        // Stopping the bob must end its task normally, not as cancelled or failed, so code
        // awaiting it carries on.
        EXPECT_TRUE(bob.IsCompletedSuccessfully());
    }
}

TEST_F(TutorialViewsTest, TheProgressBarFillsByQuartersAndShowsFastOnlyWhenHidden) {
    using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress;
    auto& group = Ui<engine::ui::CanvasGroup>("Progress");
    auto& bar = group.GetGameObject().AddComponent<engine::ui::Image>();
    auto& text = engine::ui::CreateUiObject("Text").GetGameObject().AddComponent<engine::ui::Text>();
    auto& progress = group.GetGameObject().AddComponent<TutorialProgress>(
        TutorialProgress::Parts{&bar, &text, &group, nullptr});
    auto moved = progress.SetProgressAsync(3);
    StepUntil([&] { return moved.IsCompleted(); });
    // Four steps fill the bar, so step 3 gives 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.75f);
    EXPECT_EQ(text.GetText(), "3");

    // At 0.5 the group is neither hidden nor fully shown, so both fast calls must skip it. Only
    // from alpha 0 does ShowFast jump to 1.
    group.SetAlpha(0.5f);
    progress.ShowFast();
    progress.HideFast();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f) << "a half-visible bar is left alone";
    group.SetAlpha(0);
    progress.ShowFast();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(TutorialViewsTest, TheHandFadesInTapsWithoutEndMovesOnAndGoesAtOnce) {
    using UI::Tutor::HandView;
    auto& group = Ui<engine::ui::CanvasGroup>("Hand");
    group.SetAlpha(0);
    // The tap object is a child of the hand, so its anchored position is relative to the hand and
    // shows the tap alone, wherever the hand stands.
    engine::ui::RectTransform& tap =
        engine::ui::CreateUiObject("Tap", &engine::ui::RequireRectTransform(group));
    auto& hand = group.GetGameObject().AddComponent<HandView>(tap, group);
    // Starting inactive lets the ActiveSelf check below prove that Show itself activates the
    // object.
    group.GetGameObject().SetActive(false);

    hand.Show({300, 200, 0});
    Step(HandView::FADE_DURATION + HandView::SETTLE_DELAY + 0.01f);
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_EQ(group.GetGameObject().GetTransform().Position(), (engine::Vector3{300, 200, 0}));
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    Step(HandView::TAP_STEP);
    EXPECT_EQ(tap.AnchoredPosition(), HandView::TAP_OFFSET) << "the tap loop runs";
    // A whole loop later (steps and pauses) it is back at the start of a tap.
    Step(4 * HandView::TAP_STEP + 3 * HandView::TAP_PAUSE - HandView::TAP_STEP);
    // The loop takes four steps and three pauses. One step was already spent on the first check,
    // hence the subtraction above; this step replays that first tap.
    Step(HandView::TAP_STEP);
    EXPECT_EQ(tap.AnchoredPosition(), HandView::TAP_OFFSET) << "the loop repeats";

    hand.Move({600, 200, 0});
    Step(HandView::MOVE_DURATION);
    EXPECT_EQ(group.GetGameObject().GetTransform().Position(), (engine::Vector3{600, 200, 0}));

    hand.Hide();
    EXPECT_FALSE(hand.IsActive());
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // Hide may catch the tap anywhere in its loop, so its position is captured here and compared
    // with itself a second later.
    const engine::Vector2 stopped = tap.AnchoredPosition();
    Step(1);
    EXPECT_EQ(tap.AnchoredPosition(), stopped) << "nothing moves once hidden";
}

}  // namespace
}  // namespace Client::Scripts::Tutorials
