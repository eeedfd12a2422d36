/*
 * Plays four kinds of button through simulated frames and checks their colours, scales, texts and
 * interactability. The fixture builds two of them with their parts and keeps pointers to the
 * parts, which the tests read back after moving time on. A test starts an animation or presses the
 * input, steps to a chosen moment and compares the parts with what the curve should give there.
 * The bare Step() calls give a tween a frame to start in or a task a frame to finish in.
 */
#include <gtest/gtest.h>

#include "gametools/GameConstants.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/buttons/ButtonWithAnimation.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "screens/widgets/buttons/ButtonWithMultipleGraphics.h"
#include "screens/widgets/buttons/ButtonWithScaled.h"

namespace Client::Widgets {
namespace {

namespace Colors = GameConstants::Colors;

class ButtonsTest : public engine::ui::testing::UiFixture {
  protected:
    // Reads x alone, which is enough where all axes are scaled together.
    static float Scale(const engine::Component& component) { return component.GetTransform().LocalScale().x; }

    // A hint button: background (the target graphic), frame and a badge with its counter.
    ButtonWithBadge& CreateBadgeButton() {
        // The frame and the badge are children of the background, so they follow its scale during
        // a pulse.
        auto& background = CreateImage("Hint", canvasRect, {100, 100, 200, 200});
        auto& frame = CreateImage("Frame", background.GetTransform(), {0, 0, 200, 200});
        auto& badgeFrame = CreateImage("Badge", background.GetTransform(), {150, 150, 50, 50});
        auto& counter = engine::ui::CreateUiObject("Counter", &badgeFrame.GetTransform())
                            .GetGameObject()
                            .AddComponent<engine::ui::Text>();
        // The badge component sits on the badge image's own object, so hiding the badge hides the
        // image and the counter below it too.
        auto& badge = badgeFrame.GetGameObject().AddComponent<BadgeWithText>();
        badge.SetParts(&counter, &badgeFrame, &badgeFrame);
        auto& button = background.GetGameObject().AddComponent<ButtonWithBadge>();
        button.SetTargetGraphic(&background);
        button.SetParts(&badge, &background, &frame);
        hintBackground = &background;
        hintBadge = &badge;
        return button;
    }

    // Background, canvas group and button share one object and the label is its child, so the
    // group's alpha and interactability cover the whole button.
    ButtonWithAnimation& CreateAnimatedButton() {
        auto& background = CreateImage("Answer", canvasRect, {100, 100, 400, 100});
        background.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        auto& label = engine::ui::CreateUiObject("Label", &background.GetTransform())
                          .GetGameObject()
                          .AddComponent<engine::ui::Text>();
        label.SetText("old");
        auto& button = background.GetGameObject().AddComponent<ButtonWithAnimation>();
        button.SetTargetGraphic(&background);
        button.SetParts(&label, &background);
        answerLabel = &label;
        answerBackground = &background;
        return button;
    }

    // Set by the two builders and overwritten by the next call of the same builder. They point at
    // components of scene objects, so they must not be read once the button is destroyed.
    engine::ui::Image* hintBackground = nullptr;
    BadgeWithText* hintBadge = nullptr;
    engine::ui::Text* answerLabel = nullptr;
    engine::ui::Image* answerBackground = nullptr;
};

TEST_F(ButtonsTest, TheCooldownPulseSwellsTwiceRestsAndEndsInTheFinishColoursWithGatedSettersMeanwhile) {
    ButtonWithBadge& button = CreateBadgeButton();
    Step();
    // The call itself locks the button and applies the colours: the checks that follow run before
    // another frame has passed.
    engine::Task<> pulse = button.AnimateBackgroundScaleAndColorAsync(Colors::GAMEPLAY_HINT_INACTIVE,
                                                                      Colors::GAMEPLAY_HINT_INACTIVE);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(hintBackground->GetColor(), Colors::GAMEPLAY_HINT_INACTIVE);
    EXPECT_EQ(hintBadge->BadgeFrame()->GetColor(), Colors::GAMEPLAY_HINT_INACTIVE);

    // The setters that honour interactability are ignored during the pulse; forced ones apply.
    button.SetBackgroundColor(engine::Color::Black(), false);
    EXPECT_EQ(hintBackground->GetColor(), Colors::GAMEPLAY_HINT_INACTIVE);
    button.DisableBadge();
    EXPECT_TRUE(hintBadge->GetGameObject().ActiveSelf());
    button.SetBadgeFrameColor(engine::Color::Black(), true);
    EXPECT_EQ(hintBadge->BadgeFrame()->GetColor(), engine::Color::Black());

    Step(0.25f);  // the top of the first swell
    EXPECT_NEAR(Scale(*hintBackground), 1.5f, 0.01f);
    // Halfway down: falling from 1.5 to 1.0 takes 0.25 s, so 0.125 s after the top the scale is
    // 1.25.
    Step(0.125f);
    EXPECT_NEAR(Scale(*hintBackground), 1.25f, 0.02f);  // linear on the way back
    Step(0.125f);
    // Now 0.6 s in, past the end of the swell at 0.5 s. The task is still running because the rest
    // belongs to the pulse, and the button stays locked through it.
    Step(0.1f);
    EXPECT_NEAR(Scale(*hintBackground), 1.0f, 0.01f);  // the yoyo ends where it began
    EXPECT_FALSE(pulse.IsCompleted());
    EXPECT_FALSE(button.IsInteractable());

    Step(0.5f);
    Step();
    ASSERT_TRUE(pulse.IsCompleted());
    EXPECT_TRUE(button.IsInteractable());
    // The final colours are not the ones passed in: the pulse ends in colours of its own, which
    // also replace the black forced onto the badge frame above.
    EXPECT_EQ(hintBackground->GetColor(), Colors::GAMEPLAY_HINT_ACTIVE);
    EXPECT_EQ(hintBadge->BadgeFrame()->GetColor(), Colors::GAMEPLAY_ORANGE_BORDER);

    // The same unforced call that was dropped during the pulse now goes through.
    button.SetBackgroundColor(engine::Color::Black(), false);
    EXPECT_EQ(hintBackground->GetColor(), engine::Color::Black());
}

// Hiding is tried both locked and unlocked. Showing is tried only while locked, and that check
// means something only because the badge was really hidden just before it.
TEST_F(ButtonsTest, TheBadgeShowsAndHidesOnlyWhileTheButtonIsInteractable) {
    ButtonWithBadge& button = CreateBadgeButton();
    button.SetInteractable(false);
    button.DisableBadge();
    EXPECT_TRUE(hintBadge->GetGameObject().ActiveSelf());
    button.SetInteractable(true);
    button.DisableBadge();
    EXPECT_FALSE(hintBadge->GetGameObject().ActiveSelf());
    button.SetInteractable(false);
    button.EnableBadge();
    EXPECT_FALSE(hintBadge->GetGameObject().ActiveSelf());
}

TEST_F(ButtonsTest, APulseOfADestroyedButtonEndsWithoutTouchingIt) {
    ButtonWithBadge& button = CreateBadgeButton();
    Step();
    engine::Task<> pulse =
        button.AnimateBackgroundScaleAndColorAsync(engine::Color::Black(), engine::Color::Black());
    // Five frames leave the pulse under way when its button goes. The sixty after that give the
    // pulse time to notice, and would bring out any use of the destroyed object.
    Steps(5);
    engine::Destroy(button.GetGameObject());
    Steps(60);
    // Losing the button counts as a cancel, so whoever awaits the pulse can tell this from a
    // normal end.
    EXPECT_TRUE(pulse.IsCanceled());
}

// A cancel here means "finish now": both tasks jump to their targets and end as completed, not as
// cancelled, so the button isn't left half recoloured or half faded.
TEST_F(ButtonsTest, ColourAndTextSwitchesCancelledPartWayEndAtTheirTargets) {
    ButtonWithAnimation& button = CreateAnimatedButton();
    Step();
    engine::CancellationTokenSource source;
    const engine::Color target = engine::Color::FromBytes(10, 200, 30);
    engine::Task<> recolor = button.SetColorBackgroundAsync(target, 1.0f, source.Token());
    engine::Task<> switchText = button.SwitchTextAsync("new", 1.0f, source.Token());
    // One frame to start, then a quarter of the full second. The colour is on its way and the
    // label is fading, but the text is still the old one because the swap comes at 0.5 s.
    Step();
    Step(0.25f);
    EXPECT_NE(answerBackground->GetColor(), target);
    EXPECT_LT(answerLabel->Alpha(), 1.0f);
    EXPECT_EQ(answerLabel->GetText(), "old");

    source.Cancel();
    // The tasks get one frame to act on the cancel.
    Step();
    EXPECT_TRUE(recolor.IsCompleted());
    EXPECT_FALSE(recolor.IsCanceled());
    EXPECT_EQ(answerBackground->GetColor(), target);
    EXPECT_TRUE(switchText.IsCompleted());
    EXPECT_FALSE(switchText.IsCanceled());
    EXPECT_EQ(answerLabel->GetText(), "new");
    EXPECT_FLOAT_EQ(answerLabel->Alpha(), 1.0f);
}

TEST_F(ButtonsTest, ATextSwitchFadesOutChangesTheTextAtHalfTimeAndFadesBackIn) {
    ButtonWithAnimation& button = CreateAnimatedButton();
    Step();
    engine::Task<> switchText = button.SwitchTextAsync("new", 0.4f, {});
    // With 0.4 s in all, the swap falls at 0.2 s. This step stops just before it at 0.19 s, and
    // the next just after it at 0.21 s, when the label has barely begun to fade back in.
    Step(0.19f);
    EXPECT_EQ(answerLabel->GetText(), "old");
    Step(0.02f);
    EXPECT_EQ(answerLabel->GetText(), "new");
    EXPECT_LT(answerLabel->Alpha(), 0.2f);
    // Reaches 0.46 s, past the end at 0.4 s; the frame after it lets the task finish.
    Step(0.25f);
    Step();
    EXPECT_TRUE(switchText.IsCompleted());
    EXPECT_FLOAT_EQ(answerLabel->Alpha(), 1.0f);
}

TEST_F(ButtonsTest, AppearingTogglesInteractabilityAndAHiddenOrCancelledAppearLeavesTheButtonDead) {
    struct Case {
        bool show;
        bool cancel;
        bool interactableAfter;
        // A negative value skips the scale check, as for the cancelled row.
        float scaleAfter;
    };
    // The rows are a full appear, a full disappear and an appear cancelled part way. Only the
    // first may leave the button usable.
    for (const Case& c :
         {Case{true, false, true, 1.0f}, Case{false, false, false, 0.0f}, Case{true, true, false, -1.0f}}) {
        ButtonWithAnimation& button = CreateAnimatedButton();
        Step();
        auto& group = *button.GetComponent<engine::ui::CanvasGroup>();
        engine::CancellationTokenSource source;
        engine::Task<> appear = button.GetAppearAsync(0.4f, source.Token(), 0, c.show, engine::Ease::OutExpo);
        // The group is switched off by the call itself, before any frame runs, and in the hiding
        // case as well.
        EXPECT_FALSE(group.Interactable());
        EXPECT_FALSE(group.BlocksRaycasts());
        Step();
        // Halfway through the 0.4 s, so the cancel hits a running tween. The later 0.3 s carries
        // the other rows past their end.
        Step(0.2f);
        if (c.cancel)
            source.Cancel();
        Step(0.3f);
        Step();
        EXPECT_TRUE(appear.IsCompleted());
        // Unlike the colour and text switches, an appear that is cancelled reports it. Such a task
        // still counts as completed, which is why the line above holds for every row.
        EXPECT_EQ(appear.IsCanceled(), c.cancel);
        EXPECT_EQ(group.Interactable(), c.interactableAfter) << c.show << c.cancel;
        if (c.scaleAfter >= 0) {
            EXPECT_NEAR(Scale(button), c.scaleAfter, 0.001f);
        }
        // Each round builds its own button in the same place, so the old one has to go first.
        engine::Destroy(button.GetGameObject());
        Step();
    }
}

TEST_F(ButtonsTest, TheAppearTweenComesFromThePreparedPose) {
    ButtonWithAnimation& button = CreateAnimatedButton();
    Step();
    auto& group = *button.GetComponent<engine::ui::CanvasGroup>();
    // The pose has to be set before the tween is asked for: the tween only brings the button up to
    // full size and alpha from wherever it stands.
    button.PrepareForAppearAnimation();
    EXPECT_FLOAT_EQ(Scale(button), 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.Interactable());
    engine::Tween appear = button.GetAppearTween(0.5f, 0.1f);
    Step(0.1f);
    EXPECT_NEAR(Scale(button), 0, 0.01f);  // still waiting out the delay
    // The delay of 0.1 s and the duration of 0.5 s end together at 0.6 s, exactly where the two
    // steps arrive.
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(button), 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(appear.IsActive());
}

TEST_F(ButtonsTest, PressingGrowsTheAnimatedButtonAndReleasingBringsItBack) {
    ButtonWithAnimation& button = CreateAnimatedButton();
    Step();
    // The middle of the button: 100 + 400 / 2 across and 100 + 100 / 2 up.
    input->Press({300, 150});
    // Ten frames are enough for the growth to finish, so the final size can be compared closely.
    Steps(10);
    EXPECT_NEAR(Scale(button), 1.1f, 0.001f);
    input->Release();
    Steps(10);
    EXPECT_NEAR(Scale(button), 1.0f, 0.001f);
}

TEST_F(ButtonsTest, AQuickPressAndReleaseOfTheScaledButtonTurnsBackFromWhereThePressGot) {
    auto& image = CreateImage("Close", canvasRect, {100, 100, 200, 200});
    image.GetGameObject().AddComponent<ButtonWithScaled>().SetTargetGraphic(&image);
    Step();
    input->Press({200, 200});
    Steps(4);  // the press tween has run some frames
    // Between full size and 0.85, which shows that the release below interrupts the press tween
    // and doesn't follow a finished one.
    const float pressed = Scale(image);
    EXPECT_LT(pressed, 1.0f);
    EXPECT_GT(pressed, 0.85f);
    input->Release();
    Step();  // the release is seen; its tween starts in the next frame from the current scale
    Step();
    // The lower bound rules out a drop below the point the press had reached, and the upper one a
    // jump straight to full size.
    EXPECT_GT(Scale(image), pressed - 0.01f);
    EXPECT_LT(Scale(image), 1.0f);
    Steps(20);
    EXPECT_FLOAT_EQ(Scale(image), 1.0f);
}

TEST_F(ButtonsTest, MultipleGraphicsTakeTheStateColourWithItsAlphaAndNoMultiplier) {
    auto& background = CreateImage("Tile", canvasRect, {100, 100, 200, 200});
    auto& icon = CreateImage("Icon", background.GetTransform(), {50, 50, 100, 100});
    auto& button = background.GetGameObject().AddComponent<ButtonWithMultipleGraphics>();
    // With the base transition off, the tints read below can come only from the Graphics list.
    button.SetTransition(engine::ui::Transition::None);
    engine::ui::ColorBlock colors;
    colors.pressedColor = engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
    // Makes a wrongly applied multiplier visible: the red of 0.2 would then read 0.4.
    colors.colorMultiplier = 2;
    button.SetColors(colors);
    button.Graphics = {&background, &icon};
    Step();
    input->Press({200, 200});
    Step();
    Step(0.1f);
    for (engine::ui::Graphic* graphic :
         {static_cast<engine::ui::Graphic*>(&background), static_cast<engine::ui::Graphic*>(&icon)}) {
        const engine::Color tint = graphic->Tint();
        EXPECT_NEAR(tint.r, 0.2f, 0.01f);
        EXPECT_NEAR(tint.b, 0.6f, 0.01f);
        EXPECT_NEAR(tint.a, 0.5f, 0.01f);
    }
    // The fade ignores the time scale.
    engine::Time::SetTimeScale(0);
    // On scaled time the fade would now stand still at the pressed alpha of 0.5, so reaching 1
    // after 0.1 s shows that it runs on real time.
    input->Release();
    Step();
    Step(0.1f);
    EXPECT_NEAR(icon.Tint().a, 1.0f, 0.01f);
}

}  // namespace
}  // namespace Client::Widgets
