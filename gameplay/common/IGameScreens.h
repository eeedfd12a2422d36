#pragma once

#include "gameplay/common/IGameWindow.h"
#include "gameplay/common/IWinWindow.h"

namespace Client::GameLifecycle::Data {

// The word levels' screens, taken from the window manager (made when needed); the screens implement it.
class IGameScreens {
  public:
    virtual ~IGameScreens() = default;

    virtual IGameWindow& GetGameWindow() = 0;
    virtual IGameWindow& GetDailyGameWindow() = 0;
    virtual IWinWindow& GetWinWindow() = 0;
};

}  // namespace Client::GameLifecycle::Data
