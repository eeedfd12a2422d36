#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "gameplay/common/WinArgs.h"
#include "ui/windows/BaseWindow.h"

namespace Client::GameLifecycle::Data {

// The screen after a solved level, as the win state drives it; the screens implement it.
class IWinWindow {
  public:
    virtual ~IWinWindow() = default;

    // The screen as a window, to be opened.
    virtual Orvanta::UI::BaseWindow& Window() = 0;
    // Fills the screen from the solved level.
    virtual void Initialize(const WinArgs& args) = 0;
    // Raised when the screen's opening has finished.
    virtual engine::Event<>& OnOpenedWindow() = 0;
    virtual engine::ui::Button& ContinueButton() = 0;
    virtual engine::ui::Button& ShareButton() = 0;
    // Lets the screen take touches, or not.
    virtual void SetBlockRaycasts(bool value) = 0;
};

}  // namespace Client::GameLifecycle::Data
