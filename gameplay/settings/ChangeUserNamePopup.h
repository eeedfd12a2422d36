#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/height/IKeyboardHeightProvider.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Scripts::Game {

// The pop-up in which the player edits their name. Once shown it brings up the on-screen keyboard, waits for
// the keyboard's height to settle and raises its panel above it. Continue reports a name that is not blank,
// exactly as typed; the opener stores it.
class ChangeUserNamePopup : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    static constexpr int KeyboardPollIntervalMs = 100;
    static constexpr float PopupMoveDuration = 0.3f;
    static constexpr std::chrono::milliseconds KeyboardWaitTimeout{3000};
    static constexpr int KeyboardStableReadings = 3;

    // The parts its layout wires; closeButton is the window's own close button.
    void SetParts(engine::ui::InputField& inputField, engine::ui::Button& continueButton,
                  engine::ui::RectTransform& popupTransform, engine::ui::Button& closeButton);
    // The source of the keyboard's height; the App's provider when none is set.
    void SetKeyboardHeightProvider(Keyboard::IKeyboardHeightProvider& provider) {
        _heightProvider = &provider;
    }

    void Initialize(const std::string& name);

    engine::Sequence Show() override;
    void OnShowed() override;
    void OnCloseButtonClicked() override;

    engine::Event<const std::string&>& OnChangeName() { return _onChangeName; }
    engine::Event<>& CloseButtonClicked() { return _closeButtonClicked; }

    // Reads the height every poll interval until a positive reading has repeated `stableReadings` times
    // with no other positive reading between; readings of 0 are skipped. When `timeout` of real time passes
    // first, the last positive reading (0 when none) is the answer.
    static engine::Task<std::int32_t> WaitForStableKeyboardHeightAsync(
        Keyboard::IKeyboardHeightProvider& provider, std::chrono::milliseconds timeout, int stableReadings,
        std::chrono::milliseconds pollInterval, engine::CancellationToken token);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task<> RaiseAboveKeyboardAsync();
    void SetPopupPosition(std::int32_t keyboardHeightPx);
    void OnInputFieldSelect(const std::string& text);
    void OnInputFieldValueChanged(const std::string& text);
    void OnInputFieldDeselect(const std::string& text);
    void OnContinueButtonClicked();
    void CloseKeyboard();
    float CanvasScaleFactor() const;
    Keyboard::IKeyboardHeightProvider& HeightProvider() const;

    engine::Ref<engine::ui::InputField> _inputField;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<engine::ui::RectTransform> _popupTransform;
    Keyboard::IKeyboardHeightProvider* _heightProvider = nullptr;
    engine::Vector2 _originalPopupPosition;
    bool _keyboardHeightHandled = false;
    std::string _currentInputText;
    std::string _originalName;
    engine::Tween _moveTween;
    engine::Event<const std::string&> _onChangeName;
    engine::Event<> _closeButtonClicked;
};

}  // namespace Client::Scripts::Game
