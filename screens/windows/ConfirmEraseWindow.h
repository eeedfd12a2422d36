#pragma once

#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "screens/windows/IEraseDataAnalytics.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Windows {

// The last question before the player's data is erased. Its delete button erases everything the game stored
// on the device, asks the analytics platforms to forget the player and quits the game; cancelling goes back
// to the settings window.
class ConfirmEraseWindow : public Orvanta::UI::BaseWindowAnimatedPos, public engine::di::IInjectable {
  public:
    // How long nothing responds between the confirmation and the erase.
    static constexpr float kResetDelaySeconds = 5;

    void SetParts(engine::ui::Button& cancelButton, engine::ui::Button& deleteButton) {
        _cancelButton = &cancelButton;
        _deleteButton = &deleteButton;
    }
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<IEraseDataAnalytics> analytics) { _analytics = std::move(analytics); }

    // Reports the erase, switches off every input on screen and starts the reset without waiting: five
    // seconds later the platforms forget the player, the data folder is emptied, the preferences deleted and
    // the game quits. A step that fails is logged and the ones after it still run.
    void EraseAll();

    // Back to the settings, without running the settings' close action.
    void OnCloseButtonClicked() override;

  protected:
    void Start() override;
    void OnDestroy() override;
    // Binds the buttons when the window starts.
    virtual void BindButtons();

    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Button> _deleteButton;

  private:
    void ReturnToSettings();
    static engine::Task<> ResetAsync(std::shared_ptr<IEraseDataAnalytics> analytics);

    std::shared_ptr<IEraseDataAnalytics> _analytics;
};

}  // namespace Client::Windows
