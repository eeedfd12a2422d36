#pragma once

#include <memory>

#include "screens/windows/DeleteAccountBottomPopup.h"

namespace Client::Scripts::Game {

// The delete-account pop-up's template: a panel sliding up from the bottom of the pop-up layer with the
// first step's title and text, the delete button, the hidden confirm button and cancel. The result keeps the
// template alive.
std::shared_ptr<DeleteAccountBottomPopup> CreateDeleteAccountBottomPopupTemplate();

}  // namespace Client::Scripts::Game
