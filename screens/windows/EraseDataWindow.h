#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Windows {

// The first question before the player's data is erased: delete goes on to the confirmation, cancel and the
// close button go back to the settings window without running its close action.
class EraseDataWindow : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    void SetParts(engine::ui::Button& cancelButton, engine::ui::Button& deleteButton) {
        _cancelButton = &cancelButton;
        _deleteButton = &deleteButton;
    }

    void OnCloseButtonClicked() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OpenConfirmation();
    void BackToSettings();

    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Button> _deleteButton;
};

}  // namespace Client::Windows
