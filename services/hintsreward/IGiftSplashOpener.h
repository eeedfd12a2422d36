#pragma once

#include <cstdint>
#include <functional>

#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// How the hint gift reaches its splash, a window that lives above this layer: the screens register the
// opener of their splash.
class IGiftSplashOpener {
  public:
    virtual ~IGiftSplashOpener() = default;
    // Opens the splash that celebrates count granted hints; playSound runs when the splash asks for its
    // sound.
    virtual void OpenFreeGift(Orvanta::UI::WindowsManager& windowsManager, std::int32_t count,
                              std::function<void()> playSound) = 0;
};

}  // namespace Client::Scripts::DataManger::Services
