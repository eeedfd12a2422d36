#pragma once

#include "screens/windows/GameWindow.h"

namespace Client::Windows {

// The daily puzzles' board screen: the game screen unchanged.
class DailyGameWindow : public GameWindow {};

}  // namespace Client::Windows
