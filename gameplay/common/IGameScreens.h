#pragma once

#include "gameplay/common/ICommonGameWindow.h"
#include "gameplay/common/IWinWindow.h"

namespace Client::GameLifecycle::Data {

// The word levels' screens, taken from the window manager (made when needed); the screens implement it.
class IGameScreens {
  public:
    virtual ~IGameScreens() = default;

    virtual ICommonGameWindow& GetGameWindow() = 0;
    virtual ICommonGameWindow& GetDailyGameWindow() = 0;
    virtual IWinWindow& GetWinWindow() = 0;
};

}  // namespace Client::GameLifecycle::Data
