#pragma once

#include <memory>

#include "gameplay/settings/ChangeUserNamePopup.h"

namespace Client::Scripts::Game {

// The name pop-up's template: a panel at the bottom of the pop-up layer with a title, the name field and the
// continue button; it fades in. The result keeps the template alive.
std::shared_ptr<ChangeUserNamePopup> CreateChangeUserNamePopupTemplate();

}  // namespace Client::Scripts::Game
