#pragma once

#include <functional>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/windows/IExitWindowAnalytics.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace Client::Windows {

// Asks before the application quits (App) or the player leaves a running level (Game). Exit closes the
// pop-up and then runs the exit action, so the quit happens with the pop-up already going; cancel, the close
// button and the back key close it and run the cancel action when it has closed.
class ExitWindow : public Orvanta::UI::BaseWindowAnimatedPosAlpha, public engine::di::IInjectable {
  public:
    enum class ExitType { App = 0, Game = 1 };

    void SetParts(engine::ui::Text* title, engine::ui::Text* exitButtonText, engine::ui::Button* exitButton,
                  engine::ui::Button* cancelButton) {
        _title = title;
        _exitButtonText = exitButtonText;
        _exitButton = exitButton;
        _cancelButton = cancelButton;
    }
    engine::ui::Button* ExitButton() const { return _exitButton.Get(); }
    engine::ui::Button* CancelButton() const { return _cancelButton.Get(); }
    ExitType GetExitType() const { return _exitType; }

    // Takes the analytics reports when the container has them.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<IExitWindowAnalytics> windowsAnalyticsService) {
        _windowsAnalyticsService = std::move(windowsAnalyticsService);
    }

    void Initialize(ExitType exitType, std::function<void()> onExit, std::function<void()> onCancel);
    void OnCloseButtonClicked() override;

    using BaseWindowAnimatedPosAlpha::Close;

  protected:
    void Awake() override;

    // The texts of each exit type.
    virtual void ExitApp();
    virtual void ExitGame();

  private:
    void OnExitClicked();
    void OnCancelClicked();
    void SendAction(const char* action);

    std::shared_ptr<IExitWindowAnalytics> _windowsAnalyticsService;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _exitButtonText;
    engine::Ref<engine::ui::Button> _exitButton;
    engine::Ref<engine::ui::Button> _cancelButton;
    std::function<void()> _onExit;
    std::function<void()> _onCancel;
    ExitType _exitType = ExitType::App;
};

}  // namespace Client::Windows
