#pragma once

#include <memory>

#include "screens/windows/ExitWindow.h"
#include "screens/windows/MenuWindow.h"

namespace Client::Windows {

// The windows of this folder built in code, drawn with the game's sprites (resources/sprites) and the
// default font: the main menu (header, daily entry card, level label and play button; no theme card, goals
// or gift buttons yet) and the quit pop-up.
std::shared_ptr<MenuWindow> BuildMenuWindowTemplate();
std::shared_ptr<ExitWindow> BuildExitWindowTemplate();

}  // namespace Client::Windows
