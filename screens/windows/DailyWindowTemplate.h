#pragma once

#include <memory>

#include "screens/windows/DailyWindow.h"

namespace Client::Windows {

// The daily screen, built in code with the game's own art.
std::shared_ptr<DailyWindow> BuildDailyWindowTemplate();

}  // namespace Client::Windows
