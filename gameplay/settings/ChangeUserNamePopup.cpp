/*
 * Drives the name pop-up from waking to closing. Awake binds the field and button events and
 * records where the panel rests, and Initialize fills in the name. Each Show puts the panel back,
 * and OnShowed focuses the field and starts a wait whose result moves the panel up once. While the
 * player types, the change handler keeps the latest text, which is written back when the field
 * loses focus. Continue and the close button both end in closing the window, but only Continue can
 * report a name.
 */
#include "gameplay/settings/ChangeUserNamePopup.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Await.h"
#include "engine/text/CharacterClass.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "keyboard/height/KeyboardHeightProvider.h"

namespace Client::Scripts::Game {
namespace {

bool IsBlank(const std::string& text) {
    // The UTF-8 text is converted first so that a space outside ASCII, which takes several bytes,
    // is tested as one character. An empty text counts as blank, since all_of holds for an empty
    // range.
    const std::u16string letters = engine::ToUtf16(text);
    return std::all_of(letters.begin(), letters.end(), [](char16_t c) { return engine::IsWhiteSpace(c); });
}

}  // namespace

void ChangeUserNamePopup::SetParts(engine::ui::InputField& inputField, engine::ui::Button& continueButton,
                                   engine::ui::RectTransform& popupTransform,
                                   engine::ui::Button& closeButton) {
    // These parts must be set before Awake runs, because it uses them without a null check.
    _inputField = &inputField;
    _continueButton = &continueButton;
    _popupTransform = &popupTransform;
    SetCloseButton(&closeButton);
}

// The bindings are made when the copy wakes, not at its first frame: the opener initialises the pop-up and
// opens it before that frame, and the resting place of the panel must be known by then.
void ChangeUserNamePopup::Awake() {
    BaseWindowAnimatedMultiple::Awake();
    _inputField->SetShouldHideMobileInput(true);
    _inputField->OnValueChanged().Add(this, &ChangeUserNamePopup::OnInputFieldValueChanged);
    _inputField->OnSelected().Add(this, &ChangeUserNamePopup::OnInputFieldSelect);
    _inputField->OnDeselected().Add(this, &ChangeUserNamePopup::OnInputFieldDeselect);
    _continueButton->OnClick().Add(this, &ChangeUserNamePopup::OnContinueButtonClicked);
    // SetPopupPosition adds the keyboard's height to this position and Show returns to it, so it
    // has to be read before any move of the panel.
    _originalPopupPosition = _popupTransform->AnchoredPosition();
}

void ChangeUserNamePopup::OnDestroy() {
    if (_inputField) {
        _inputField->OnValueChanged().Remove(this, &ChangeUserNamePopup::OnInputFieldValueChanged);
        _inputField->OnSelected().Remove(this, &ChangeUserNamePopup::OnInputFieldSelect);
        _inputField->OnDeselected().Remove(this, &ChangeUserNamePopup::OnInputFieldDeselect);
    }
    if (_continueButton)
        _continueButton->OnClick().Remove(this, &ChangeUserNamePopup::OnContinueButtonClicked);
    // Stops a move still under way, so that it no longer writes to the panel during teardown.
    _moveTween.Kill();
    _onChangeName.RemoveAll();
    _closeButtonClicked.RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

void ChangeUserNamePopup::Initialize(const std::string& name) {
    _inputField->SetTextWithoutNotify(name);
    _inputField->SetText(name);
    // Set after the field's text, so the kept text equals the name whether or not SetText raised a
    // change.
    _currentInputText = name;
    _originalName = name;
    engine::Log::Info("[ChangeUserNamePopup] Initialized with: '" + name + "'");
}

engine::Sequence ChangeUserNamePopup::Show() {
    _keyboardHeightHandled = false;
    // The old move is stopped before the position is reset; otherwise it could carry the panel
    // away from its resting place again. Clearing the flag above allows one new move for this
    // showing.
    _moveTween.Kill();
    _popupTransform->SetAnchoredPosition(_originalPopupPosition);
    return BaseWindowAnimatedMultiple::Show();
}

void ChangeUserNamePopup::OnShowed() {
    BaseWindowAnimatedMultiple::OnShowed();
    _inputField->ActivateInputField();
    // The wait runs on its own, so OnShowed returns without waiting for the keyboard.
    RaiseAboveKeyboardAsync().Forget();
}

engine::Task<> ChangeUserNamePopup::RaiseAboveKeyboardAsync() {
    // The token is cancelled with the pop-up's destruction, which keeps the wait from going on to
    // move a panel that is gone.
    const std::int32_t height = co_await WaitForStableKeyboardHeightAsync(
        HeightProvider(), KeyboardWaitTimeout, KeyboardStableReadings,
        std::chrono::milliseconds(KeyboardPollIntervalMs), GetCancellationTokenOnDestroy());
    SetPopupPosition(height);
}

// The provider is held by reference across the delays, so it must outlive the task. The time limit
// is tested before each reading, so a timeout of zero reads nothing and answers 0.
engine::Task<std::int32_t> ChangeUserNamePopup::WaitForStableKeyboardHeightAsync(
    Keyboard::IKeyboardHeightProvider& provider, std::chrono::milliseconds timeout, int stableReadings,
    std::chrono::milliseconds pollInterval, engine::CancellationToken token) {
    const double start = engine::Time::RealtimeSinceStartup();
    const double limit = std::chrono::duration<double>(timeout).count();
    std::int32_t last = 0;
    int stable = 0;
    while (engine::Time::RealtimeSinceStartup() - start < limit) {
        const std::int32_t height = provider.GetKeyboardHeight();
        // Skipping zeros also keeps a missing keyboard from matching the initial value of last and
        // counting as stable.
        if (height > 0) {
            if (height == last) {
                // The first reading of a height only stores it, so three repeats take four equal
                // readings. For 0, 812, 812, 0, 812, 812 the count goes to 1 at the third reading,
                // stays there over the zero, and reaches 3 at the sixth.
                if (++stable >= stableReadings)
                    co_return height;
            } else {
                last = height;
                stable = 0;
            }
        }
        co_await engine::Delay(pollInterval, engine::DelayType::Realtime, token);
    }
    co_return last;
}

void ChangeUserNamePopup::SetPopupPosition(std::int32_t keyboardHeightPx) {
    if (_keyboardHeightHandled)
        return;
    // Set even when the height turns out to be 0, so a wait that found no keyboard also uses up
    // this showing's single move.
    _keyboardHeightHandled = true;
    const float scale = CanvasScaleFactor();
    // The height comes in screen pixels while the panel is placed in canvas units. At scale 2 a
    // keyboard of 900 px is 450 units, so a panel resting at -40 goes to 410.
    const float converted = static_cast<float>(keyboardHeightPx) / scale;
    const float target = _originalPopupPosition.y + converted;
    engine::Log::Info(
        engine::Format("[ChangeUserNamePopup] Keyboard height {0} px, scale factor {1}, "
                       "converted height {2}, target Y {3}",
                       keyboardHeightPx, scale, converted, target));
    if (keyboardHeightPx <= 0)
        return;
    _moveTween = engine::tween::MoveAnchoredY(*_popupTransform, target, PopupMoveDuration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLink(GetGameObject());
}

// A nested canvas is scaled with its root, as the layer's scaler sets it.
float ChangeUserNamePopup::CanvasScaleFactor() const {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    // Without a canvas on the pop-up, pixels and units are taken as equal.
    return canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
}

Keyboard::IKeyboardHeightProvider& ChangeUserNamePopup::HeightProvider() const {
    return _heightProvider ? *_heightProvider : Keyboard::KeyboardHeightProvider::GetProvider();
}

void ChangeUserNamePopup::OnInputFieldSelect(const std::string& text) {
    // The caret position is counted in UTF-16 units, not bytes: "Zoë" is four bytes long but puts
    // the caret at 3. Anchor and focus share that position, so nothing is selected and typing
    // appends.
    const int end = static_cast<int>(engine::ToUtf16(text).size());
    _inputField->SetCaretPosition(end);
    _inputField->SetSelectionAnchorPosition(end);
    _inputField->SetSelectionFocusPosition(end);
    engine::Log::Info("[ChangeUserNamePopup] Keyboard activated with text: '" + text + "'");
}

// Every change is kept, a change back to the remembered name too, so that leaving the field never brings
// back a text the player had already replaced.
void ChangeUserNamePopup::OnInputFieldValueChanged(const std::string& text) {
    if (text == _currentInputText)
        return;
    engine::Log::Info("[ChangeUserNamePopup] Text changed: '" + _currentInputText + "' \u2192 '" + text +
                      "'");
    _currentInputText = text;
}

void ChangeUserNamePopup::OnInputFieldDeselect(const std::string&) {
    // The text passed in is ignored in favour of the last one kept. Writing it without
    // notification avoids a round trip through the change handler.
    _inputField->SetTextWithoutNotify(_currentInputText);
    _originalName = _currentInputText;
    engine::Log::Info("[ChangeUserNamePopup] Deselected. Restored: '" + _currentInputText + "'");
}

void ChangeUserNamePopup::OnContinueButtonClicked() {
    // Read from the field and copied before the listeners run, so later changes to the field
    // cannot alter what is reported. A blank text raises no event, and the window closes all the
    // same.
    const std::string text = _inputField->GetText();
    if (!IsBlank(text)) {
        _onChangeName.Invoke(text);
        CloseKeyboard();
    }
    Close();
}

void ChangeUserNamePopup::OnCloseButtonClicked() {
    CloseKeyboard();
    // Listeners hear of the close before the base class handles it. The typed text is not reported
    // on this path.
    _closeButtonClicked.Invoke();
    BaseWindowAnimatedMultiple::OnCloseButtonClicked();
}

void ChangeUserNamePopup::CloseKeyboard() {
    _inputField->DeactivateInputField();
    _inputField->SetShouldHideMobileInput(true);
    engine::Log::Info("[ChangeUserNamePopup] Keyboard closed");
}

}  // namespace Client::Scripts::Game
