#pragma once

#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Services::Reload {

// How the reload reaches the loading window, a screen that lives above this layer. The window must sit in a
// layer above the full-screen and pop-up ones, since the reload closes those behind it.
class ILoadingWindowOpener {
  public:
    virtual ~ILoadingWindowOpener() = default;
    // Opens the loading window through the manager; null when it cannot be made.
    virtual Orvanta::UI::BaseWindow* OpenLoadingWindow(Orvanta::UI::WindowsManager& windowsManager) = 0;
};

// The opener of a given window type: the screens register it with their loading window.
template <class TLoadingWindow>
class LoadingWindowOpener final : public ILoadingWindowOpener {
  public:
    Orvanta::UI::BaseWindow* OpenLoadingWindow(Orvanta::UI::WindowsManager& windowsManager) override {
        return windowsManager.Open<TLoadingWindow>();
    }
};

}  // namespace Client::Services::Reload
