#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/windows/ConfirmEraseWindow.h"

namespace Client::Scripts::Game {

// The settings' two-step account deletion: the first press of delete only turns the texts into the final
// warning and reveals the confirm button. Its opener binds cancel and confirm.
class DeleteAccountBottomPopup : public Windows::ConfirmEraseWindow {
  public:
    void SetParts(engine::ui::Button& cancelButton, engine::ui::Button& deleteButton,
                  engine::ui::Button& confirmDeleteButton, engine::ui::Text& titleText,
                  engine::ui::Text& descriptionText);

    engine::ui::Button& CancelButton() const { return *_cancelButton; }
    engine::ui::Button& ConfirmDeleteButton() const { return *_confirmDeleteButton; }

  protected:
    // Only the delete button, and only to the second step: nothing here erases.
    void BindButtons() override;
    void OnDestroy() override;

  private:
    void ChangePopupTexts();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Button> _confirmDeleteButton;
};

}  // namespace Client::Scripts::Game
