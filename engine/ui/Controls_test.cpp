/*
 * Drives buttons, toggles and input fields through simulated input and checks the events, states
 * and text that come out. Most tests queue touches or keys on the fixture's input, let PlayInput
 * or Step run them, then compare a recorded list or count with the expected one. Some call the
 * controls directly instead, to cover the paths that need no pointer. Order matters within a test,
 * since counters, logs and selection carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// A button that records its state transitions instead of tinting.
class RecordingButton : public Button {
  public:
    // Each entry pairs the state entered with whether the change was instant, in the order the
    // button reported them.
    std::vector<std::pair<SelectionState, bool>> transitions;

  protected:
    // The base version is not called, so a transition has no effect here beyond its log entry.
    void DoStateTransition(SelectionState state, bool instant) override {
        transitions.emplace_back(state, instant);
    }
};

class Listener {
  public:
    void Clicked() { ++clicks; }
    int clicks = 0;
};

using ControlsTest = testing::UiFixture;

// Four presses with fewer listeners each time: the first reaches both, the second only the
// listener object, the third and fourth none. That gives 1 anonymous call and 2 listener clicks.
TEST_F(ControlsTest, ButtonListenersAreAddedAndRemovedByHandleOwnerOrAll) {
    Button& button =
        CreateImage("Button", canvasRect, {0, 0, 100, 100}).GetGameObject().AddComponent<Button>();
    Listener listener;
    int anonymous = 0;
    HandlerId id = button.OnClick().Add([&] { ++anonymous; });
    button.OnClick().Add(&listener, &Listener::Clicked);
    button.Press();
    button.OnClick().Remove(id);
    button.Press();
    button.OnClick().Remove(&listener, &Listener::Clicked);
    button.Press();
    // Gives RemoveAll something to remove; if it failed, the last press would raise the anonymous
    // count to 2.
    button.OnClick().Add([&] { ++anonymous; });
    button.OnClick().RemoveAll();
    button.Press();
    EXPECT_EQ(anonymous, 1);
    EXPECT_EQ(listener.clicks, 2);
}

TEST_F(ControlsTest, NonInteractableButtonIgnoresClicks) {
    Button& button =
        CreateImage("Button", canvasRect, {0, 0, 100, 100}).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    button.SetInteractable(false);
    // Both routes to a click are tried while the button is off, the pointer and the direct Press
    // call, and neither may count.
    input->Tap({50, 50});
    PlayInput();
    button.Press();
    EXPECT_EQ(clicks, 0);
    // The same tap now counts once, which shows that the earlier silence came from the
    // interactable flag and not from a tap that missed.
    button.SetInteractable(true);
    input->Tap({50, 50});
    PlayInput();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, StateTransitionsFollowThePointerAndTheGroups) {
    RectTransform& panel = CreateRect("Panel", canvasRect, {0, 0, 500, 500});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    auto& button =
        CreateImage("Button", panel, {0, 0, 100, 100}).GetGameObject().AddComponent<RecordingButton>();
    using S = SelectionState;
    EXPECT_EQ(button.transitions,
              (std::vector<std::pair<S, bool>>{{S::Normal, true}}));  // shown at once when enabled

    button.transitions.clear();
    // The button covers 0 to 100 on both axes, so 300, 300 and 400, 400 both lie outside it. The
    // press selects the button, the release leaves it selected, and the tap at the end takes the
    // selection away.
    input->Press({50, 50}).MoveTo({300, 300}).Release().Tap({400, 400});
    PlayInput();
    // A touch enters as it presses; then still selected after the pointer left; deselected by the press
    // elsewhere.
    EXPECT_EQ(button.transitions,
              (std::vector<std::pair<S, bool>>{
                  {S::Highlighted, false}, {S::Pressed, false}, {S::Selected, false}, {S::Normal, false}}));

    button.transitions.clear();
    group.SetInteractable(false);  // no event tells the button: the end of the frame catches it
    Step();
    group.SetInteractable(true);
    Step();
    // Unlike the group's change, this one needs no Step: the button's own setter reports Disabled
    // before SetEnabled adds the instant Normal.
    button.SetInteractable(false);
    button.SetEnabled(false);  // clears its state at once
    EXPECT_EQ(button.transitions,
              (std::vector<std::pair<S, bool>>{
                  {S::Disabled, false}, {S::Normal, false}, {S::Disabled, false}, {S::Normal, true}}));
}

TEST_F(ControlsTest, ColourTintFadesTheTargetGraphicsTintNotItsColour) {
    Image& image = CreateImage("Button", canvasRect, {0, 0, 100, 100});
    image.SetColor(Color::FromBytes(10, 20, 30));
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    ColorBlock colors;
    // The fade runs from a tint of 1 to 0.5 over 0.2 s, so half way the red channel is 1 - 0.5 *
    // 0.5 = 0.75.
    colors.disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
    colors.fadeDuration = 0.2f;
    button.SetColors(colors);

    button.SetInteractable(false);
    Steps(6);  // 0.1 s: half way
    EXPECT_NEAR(image.Tint().r, 0.75f, 1e-3f);
    // 18 steps make 0.3 s in all, past the end of the fade, so the tint must equal the target
    // exactly.
    Steps(12);
    EXPECT_EQ(image.Tint(), colors.disabledColor);
    EXPECT_EQ(image.GetColor(), Color::FromBytes(10, 20, 30));
    EXPECT_NEAR(image.RenderTint().a, 0.5f, 1e-5f);
}

TEST_F(ControlsTest, SpriteSwapShowsTheStatesSpriteOverTheImagesOwn) {
    Image& image = CreateImage("Button", canvasRect, {0, 0, 100, 100});
    auto normal = std::make_shared<Sprite>("Normal", nullptr, Rect{0, 0, 10, 10});
    auto pressed = std::make_shared<Sprite>("Pressed", nullptr, Rect{0, 0, 10, 10});
    image.SetSprite(normal);
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    button.SetTransition(Transition::SpriteSwap);
    SpriteState sprites;
    // Only the pressed sprite is set; in the normal state the image has to fall back to its own
    // sprite.
    sprites.pressedSprite = pressed;
    button.SetSpriteState(sprites);

    input->Press({50, 50});
    PlayInput();
    EXPECT_EQ(image.ActiveSprite(), pressed);
    // The tap outside is needed because a released button stays selected; it brings the state back
    // to normal.
    input->Release().Tap({500, 500});
    PlayInput();
    EXPECT_EQ(image.ActiveSprite(), normal);
    EXPECT_EQ(image.GetSprite(), normal);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndTellsItsListeners) {
    Toggle& toggle =
        CreateImage("Toggle", canvasRect, {0, 0, 100, 100}).GetGameObject().AddComponent<Toggle>();
    Image& check = CreateImage("Check", toggle.GetTransform(), {10, 10, 80, 80});
    toggle.SetGraphic(&check);
    // The toggle starts off, so its graphic is hidden as soon as it is assigned, with no step in
    // between.
    EXPECT_EQ(check.Tint().a, 0);
    std::vector<bool> values;
    toggle.OnValueChanged().Add([&](bool on) { values.push_back(on); });

    input->Tap({50, 50});
    PlayInput();
    EXPECT_TRUE(toggle.IsOn());
    // Gives the check mark's fade time to finish before its alpha is compared with exactly 1.
    Steps(10);
    EXPECT_EQ(check.Tint().a, 1);
    // Turns the toggle off silently, so the next call finds nothing to change and the last one is
    // a real change. The list holds one true from the tap and one from the final call.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no event
    toggle.SetIsOn(true);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

// Builds a field with a label and a placeholder and logs its four events as "name text" strings in
// one list, so a test can check their order across event kinds as well as their contents.
class InputFieldTest : public testing::UiFixture {
  protected:
    InputFieldTest() {
        Image& box = CreateImage("Field", canvasRect, {0, 0, 400, 80});
        field = &box.GetGameObject().AddComponent<InputField>();
        label = &CreateUiObject("Label", &box.GetTransform()).GetGameObject().AddComponent<Text>();
        placeholder = &CreateImage("Placeholder", box.GetTransform(), {0, 0, 400, 80});
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().Add([this](const std::string& text) { log.push_back("changed " + text); });
        field->OnSelected().Add([this](const std::string& text) { log.push_back("select " + text); });
        field->OnDeselected().Add([this](const std::string& text) { log.push_back("deselect " + text); });
        field->OnEndEdit().Add([this](const std::string& text) { log.push_back("end " + text); });
    }

    // Set by the constructor and not owned here: the components belong to their game objects.
    InputField* field;
    Text* label;
    Image* placeholder;
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, TapActivatesItAndTypedTextGoesInAtTheCaret) {
    EXPECT_TRUE(placeholder->Enabled());
    // The backspace removes the second n, so "Ann" becomes "An" and then "Ana\xC3\xA9". The last
    // letter takes two bytes, which makes 4 letters in 5 bytes.
    input->Tap({100, 40}).Type("Ann\b").Type("a\xC3\xA9");
    PlayInput();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Ana\xC3\xA9");
    EXPECT_EQ(label->GetText(), "Ana\xC3\xA9");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(field->CaretPosition(), 4);  // letters, not bytes

    // Positions 1 to 3 select the two letters "na", and typing replaces them: "A" + "x" + the
    // accented letter.
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    input->Type("x");
    PlayInput();
    EXPECT_EQ(field->GetText(), "Ax\xC3\xA9");

    // Home puts the caret before the "A", and Delete removes the letter after the caret.
    input->KeyDown(KeyCode::Home).KeyUp(KeyCode::Home).KeyDown(KeyCode::Delete);
    PlayInput();
    EXPECT_EQ(field->GetText(), "x\xC3\xA9");
    // Each typed letter and each deletion logs one change, but moving the caret or the selection
    // logs none. The first entry ends in a space because the field was still empty when selected.
    EXPECT_EQ(log, (std::vector<std::string>{"select ", "changed A", "changed An", "changed Ann",
                                             "changed An", "changed Ana", "changed Ana\xC3\xA9",
                                             "changed Ax\xC3\xA9", "changed x\xC3\xA9"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndTappingElsewhereDeselects) {
    field->SetTextWithoutNotify("Bob");
    // A position past the end is clamped to the text's length, 3 for "Bob".
    field->SetCaretPosition(99);
    EXPECT_EQ(field->CaretPosition(), 3);
    // Return ends the edit but keeps the field selected, so the text typed next is dropped and the
    // deselect entry comes only with the tap outside.
    input->Tap({100, 40}).Type("!\n").Type("ignored").Tap({700, 700});
    PlayInput();
    EXPECT_EQ(field->GetText(), "Bob!");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"select Bob", "changed Bob!", "end Bob!", "deselect Bob!"}));
}

// The limit applies on both ways in: set text is cut from six letters to three, and typing into a
// full field changes nothing.
TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetText) {
    field->SetCharacterLimit(3);
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    field->ActivateInputField();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &field->GetGameObject());
    input->Type("zz");
    PlayInput();
    EXPECT_EQ(field->GetText(), "abc");
    field->DeactivateInputField();
    // Ending the edit from code logs the end event last, with no deselect entry after it.
    EXPECT_EQ(log.back(), "end abc");
}

}  // namespace
}  // namespace engine::ui
