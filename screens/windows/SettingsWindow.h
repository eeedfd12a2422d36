#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Windows {

// The settings panel: sound and vibration switches, the level-language, font-size and keyboard buttons,
// privacy and support, and a context row with restart-level or back-to-menu. The context row, its two
// buttons and the font-size and keyboard buttons are hidden until the opener shows them. The window only
// holds the controls: the settings service fills and binds them, and the window runs the service's close
// action once when it has closed.
class SettingsWindow : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    struct Parts {
        engine::GameObject* backToPanel = nullptr;
        engine::GameObject* backToPanelSpace = nullptr;
        engine::ui::Button* restartLevelButton = nullptr;
        engine::ui::Button* backToMenuButton = nullptr;
        engine::GameObject* soundsPanel = nullptr;
        engine::ui::Toggle* soundsToggle = nullptr;
        engine::ui::Toggle* vibrationToggle = nullptr;
        engine::GameObject* vibrationPanel =
            nullptr;  // the switch's row, hidden on a device that cannot vibrate
        engine::GameObject* languagePanel = nullptr;
        engine::ui::Button* fontSizeButton = nullptr;
        engine::ui::Text* fontSizeText = nullptr;
        engine::ui::Button* changeKeyboardTypeButton = nullptr;
        engine::ui::Text* changeKeyboardTypeText = nullptr;
        engine::ui::Button* levelsLanguageButton = nullptr;
        engine::GameObject* commonButtonsPanel = nullptr;
        engine::ui::Button* privacyButton = nullptr;
        engine::ui::Button* supportButton = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::GameObject* BackToPanel() const { return _backToPanel.Get(); }
    engine::GameObject* BackToPanelSpace() const { return _backToPanelSpace.Get(); }
    engine::ui::Button* RestartLevelButton() const { return _restartLevelButton.Get(); }
    engine::ui::Button* BackToMenuButton() const { return _backToMenuButton.Get(); }
    engine::ui::Toggle* SoundsToggle() const { return _soundsToggle.Get(); }
    engine::ui::Toggle* VibrationToggle() const { return _vibrationToggle.Get(); }
    engine::GameObject* VibrationPanel() const { return _vibrationPanel.Get(); }
    engine::ui::Button* FontSizeButton() const { return _fontSizeButton.Get(); }
    engine::ui::Button* LevelsLanguageButton() const { return _levelsLanguageButton.Get(); }
    engine::ui::Button* PrivacyButton() const { return _privacyButton.Get(); }
    engine::ui::Button* SupportButton() const { return _supportButton.Get(); }
    engine::ui::Button* ChangeKeyboardTypeButton() const { return _changeKeyboardTypeButton.Get(); }
    engine::ui::Text* FontText() const { return _fontSizeText.Get(); }
    engine::ui::Text* KeyboardTypeText() const { return _changeKeyboardTypeText.Get(); }

    // The action run once when the window has closed; clearing it (an empty action) leaves the close silent.
    void Initialize(std::function<void()> onClose) { _onClose = std::move(onClose); }
    engine::Sequence Close() override;
    void SetHideAnimation(Orvanta::UI::Side side) { SetHideSide(side); }
    using BaseWindowSliding::SetShowSide;

    engine::Event<> Destroyed;

  protected:
    void OnDestroy() override;

  private:
    void RunCloseAction();

    engine::Ref<engine::GameObject> _backToPanel;
    engine::Ref<engine::GameObject> _backToPanelSpace;
    engine::Ref<engine::ui::Button> _restartLevelButton;
    engine::Ref<engine::ui::Button> _backToMenuButton;
    engine::Ref<engine::GameObject> _soundsPanel;
    engine::Ref<engine::ui::Toggle> _soundsToggle;
    engine::Ref<engine::ui::Toggle> _vibrationToggle;
    engine::Ref<engine::GameObject> _vibrationPanel;
    engine::Ref<engine::GameObject> _languagePanel;
    engine::Ref<engine::ui::Button> _fontSizeButton;
    engine::Ref<engine::ui::Text> _fontSizeText;
    engine::Ref<engine::ui::Button> _changeKeyboardTypeButton;
    engine::Ref<engine::ui::Text> _changeKeyboardTypeText;
    engine::Ref<engine::ui::Button> _levelsLanguageButton;
    engine::Ref<engine::GameObject> _commonButtonsPanel;
    engine::Ref<engine::ui::Button> _privacyButton;
    engine::Ref<engine::ui::Button> _supportButton;
    std::function<void()> _onClose;
};

}  // namespace Client::Windows
