#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::Game {

// Asks whether to switch the game to the chosen language. Its opener binds both buttons.
class ChangeLanguageConfirmationPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    void SetParts(engine::ui::Button& cancelButton, engine::ui::Button& acceptButton) {
        _cancelButton = &cancelButton;
        _acceptButton = &acceptButton;
    }

    engine::ui::Button& CancelButton() const { return *_cancelButton; }
    engine::ui::Button& AcceptButton() const { return *_acceptButton; }

  private:
    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Button> _acceptButton;
};

}  // namespace Client::Scripts::Game
