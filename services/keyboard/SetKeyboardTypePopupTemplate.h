#pragma once

#include <memory>

#include "services/keyboard/SetKeyboardTypePopup.h"

namespace Client::Scripts::Game {

// The keyboard type pop-up's template: a panel at the bottom of the pop-up layer, sliding up from below, with
// the rows' content (holding the template row), the accept button and the two close buttons. The result keeps
// the template alive.
std::shared_ptr<SetKeyboardTypePopup> CreateSetKeyboardTypePopupTemplate();

}  // namespace Client::Scripts::Game
