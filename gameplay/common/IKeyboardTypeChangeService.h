#pragma once

#include <optional>
#include <string>

#include "User.pb.h"
#include "engine/event/Event.h"
#include "keyboard/view/KeyboardView.h"

namespace Client::GameLifecycle::Data {

// The keyboard-type pop-up as a level sees it: it asks the player for a layout when the game language offers
// several and none is stored.
class IKeyboardTypeChangeService {
  public:
    using KeyboardType = com::orvanta::quintavo::KeyboardType;

    virtual ~IKeyboardTypeChangeService() = default;

    // Opens the pop-up; the placement is reported with the change.
    virtual void OpenChangeKeyboardTypePopup(std::optional<std::string> placement) = 0;
    // Raised with the player's choice.
    virtual engine::Event<KeyboardType>& OnChangeKeyboardTypeButtonClicked() = 0;
    // Stores the choice for the game language and builds the keyboard in that layout.
    virtual void InitKeyboard(ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView& keyboardView,
                              KeyboardType keyboardType) = 0;
    // Drops every handler of OnChangeKeyboardTypeButtonClicked.
    virtual void RemoveListeners() = 0;
};

}  // namespace Client::GameLifecycle::Data
