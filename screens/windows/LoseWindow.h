#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/widgets/currencies/CurrenciesPanel.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace Client::Windows {

// The pop-up after a lost level: menu, restart (when the level can be restarted) and close, over the
// currencies panel, which follows the balances while the pop-up is on screen.
class LoseWindow : public Orvanta::UI::BaseWindowAnimatedPosAlpha {
  public:
    struct Parts {
        engine::ui::CanvasGroup* content = nullptr;
        Widgets::CurrenciesPanel* currenciesPanel = nullptr;
        engine::ui::Button* menuButton = nullptr;
        engine::ui::Button* restartButton = nullptr;
        engine::GameObject* buttonsSpace = nullptr;
        engine::ui::Button* closeButton = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::ui::Button* MenuButton() const { return _menuButton.Get(); }
    engine::ui::Button* RestartButton() const { return _restartButton.Get(); }
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    Widgets::CurrenciesPanel* Currencies() const { return _currenciesPanel.Get(); }

    // The restart button and its gap show exactly when the level can be restarted.
    void Initialize(bool canRestart);
    void BlockInput();
    void UnblockInput();
    // Blocks input, then closes; OnClose is raised when the close has finished.
    engine::Sequence Close() override;

    void OnStartShow() override;
    void OnShowed() override;
    void OnHided() override;

    engine::Event<> OnClose;

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::CanvasGroup> _content;
    engine::Ref<Widgets::CurrenciesPanel> _currenciesPanel;
    engine::Ref<engine::ui::Button> _menuButton;
    engine::Ref<engine::ui::Button> _restartButton;
    engine::Ref<engine::GameObject> _buttonsSpace;
    engine::Ref<engine::ui::Button> _closeButton;
};

}  // namespace Client::Windows
