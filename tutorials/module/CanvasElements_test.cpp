/*
 * Steps the tutorial's background, text, finger and input handler through frames by hand and
 * checks how their tasks end and what state they leave. The tests pin down one difference that
 * callers rely on: a cancelled fade or wait ends as cancelled, while a stopped or cancelled finger
 * move ends normally. Each test builds its own objects, starts a task, advances time with Step,
 * Steps or StepUntil, then reads the task and the component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/module/TutorialBackground.h"
#include "tutorials/module/TutorialFinger.h"
#include "tutorials/module/TutorialInputHandler.h"
#include "tutorials/module/TutorialText.h"

namespace Orvanta::Tutorials::UI::CanvasElements {
namespace {

class CanvasElementsTest : public engine::testing::AppFixture {
  protected:
    // Makes a fresh UI object for each call; further components join it through the returned
    // component's GetGameObject, as the tests do to put a handler next to its image.
    template <class T>
    T& Ui(const char* name) {
        return engine::ui::CreateUiObject(name).GetGameObject().AddComponent<T>();
    }
};

TEST_F(CanvasElementsTest, AFadeReachesItsAlphaAndACancelledOneStopsWhereItStandsAsCancelled) {
    auto& image = Ui<engine::ui::Image>("Background");
    image.SetAlpha(0);
    auto& background = image.GetGameObject().AddComponent<TutorialBackground>(image);
    auto show = background.ShowAsync(0.8f, 1);
    StepUntil([&] { return show.IsCompleted(); });
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.8f);

    engine::CancellationTokenSource cancel;
    // Fades from 0.8 towards 0 over one second. The cancel has to come while the fade is under
    // way, or the alpha would already be 0 and nothing would show where it stopped.
    auto hide = background.HideAsync(1, cancel.Token());
    Steps(10);
    const float halfway = image.GetColor().a;
    cancel.Cancel();
    // Extra frames after the cancel show that no tween goes on changing the alpha, which must
    // still equal the value read before it.
    Steps(3);
    EXPECT_TRUE(hide.IsCanceled());
    EXPECT_GT(halfway, 0);
    EXPECT_FLOAT_EQ(image.GetColor().a, halfway);

    auto& group = Ui<engine::ui::CanvasGroup>("Text");
    auto& label = group.GetGameObject().AddComponent<engine::ui::Text>();
    auto& text = group.GetGameObject().AddComponent<TutorialText>(group, label);
    text.HideFast();
    engine::CancellationTokenSource cancelText;
    auto textShow = text.ShowAsync(1, cancelText.Token());
    Steps(5);
    cancelText.Cancel();
    Steps(2);
    EXPECT_TRUE(textShow.IsCanceled());
    EXPECT_LT(group.Alpha(), 1);
}

TEST_F(CanvasElementsTest, TheFingerBobsRightAndDownToDepthZeroAndAStoppedMoveEndsNormally) {
    auto& group = Ui<engine::ui::CanvasGroup>("Finger");
    auto& finger = group.GetGameObject().AddComponent<TutorialFinger>(group);
    finger.SetPosition({100, 200, 7});
    auto move = finger.ActivateMoveAnimation(0.5f);
    // One step as long as a single pass puts the finger at its turning point: 100 + 50 = 150
    // across, 200 - 50 = 150 down, and depth 0 in place of 7.
    Step(0.5f);
    const engine::Vector3 far = finger.GetGameObject().GetTransform().Position();
    EXPECT_FLOAT_EQ(far.x, 150);
    EXPECT_FLOAT_EQ(far.y, 150);
    EXPECT_FLOAT_EQ(far.z, 0);
    // Half of the way back, so the task has outlived its first pass.
    Step(0.25f);
    EXPECT_FALSE(move.IsCompleted()) << "it repeats without end";
    finger.DeactivateMoveAnimation();
    Step();
    EXPECT_TRUE(move.IsCompletedSuccessfully());

    engine::CancellationTokenSource cancel;
    auto cancelled = finger.ActivateMoveAnimation(0.5f, cancel.Token());
    Step(0.1f);
    cancel.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully()) << "a cancelled move completes normally";
}

TEST_F(CanvasElementsTest, AWaitEndsOnlyWithATapDuringItAndLeavesNoListener) {
    auto& catcher = Ui<engine::ui::Image>("Catcher");
    auto& button = Ui<engine::ui::Button>("Button");
    auto& handler = catcher.GetGameObject().AddComponent<TutorialInputHandler>(&button, catcher);
    handler.BlockInput();
    EXPECT_TRUE(catcher.RaycastTarget());
    EXPECT_TRUE(button.Interactable());

    // No wait is running, so no listener is there to record this click.
    button.OnClick().Invoke();
    auto wait = handler.WaitForClickAsync();
    Steps(3);
    EXPECT_FALSE(wait.IsCompleted()) << "a tap before the wait is not remembered";
    button.OnClick().Invoke();
    Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The wait takes its listener off when it completes; one left behind would add up with every
    // wait on the same button.
    EXPECT_EQ(button.OnClick().Count(), 0u);

    engine::CancellationTokenSource cancel;
    auto cancelled = handler.WaitForClickAsync(button, cancel.Token());
    cancel.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(button.OnClick().Count(), 0u);

    handler.ReleaseInput();
    EXPECT_FALSE(catcher.RaycastTarget());
    EXPECT_FALSE(button.Interactable());
    // With no button there is nothing to wait for, so the task is complete on return, without a
    // step.
    auto& buttonless = catcher.GetGameObject().AddComponent<TutorialInputHandler>(nullptr, catcher);
    EXPECT_TRUE(buttonless.WaitForClickAsync().IsCompletedSuccessfully());
}

TEST_F(CanvasElementsTest, AnElementBroughtToFrontDrawsAboveTheParentAndGoesBackWhole) {
    auto& parent = Ui<engine::ui::Canvas>("Tutorial");
    parent.SetSortingOrder(1000);
    auto& element = engine::ui::CreateUiObject("Hint");
    // Sending back an element that was never lifted must be harmless and must not create a canvas.
    TutorialBackground::SendToBack(element);
    EXPECT_EQ(element.GetGameObject().GetComponent<engine::ui::Canvas>(), nullptr);

    TutorialBackground::BringToFront(parent, element);
    auto* own = element.GetGameObject().GetComponent<engine::ui::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverrideSorting());
    // The parent's order 1000 plus the offset 1.
    EXPECT_EQ(own->SortingOrder(), 1001);
    EXPECT_NE(element.GetGameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);

    TutorialBackground::SendToBack(element);
    // Lets a frame pass before the lookups, so the check does not depend on Destroy taking effect
    // at once.
    Step();
    EXPECT_EQ(element.GetGameObject().GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(element.GetGameObject().GetComponent<engine::ui::Canvas>(), nullptr);
}

}  // namespace
}  // namespace Orvanta::Tutorials::UI::CanvasElements
