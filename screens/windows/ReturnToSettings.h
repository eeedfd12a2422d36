#pragma once

#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

// Puts the settings window in the place of the given dialog and clears the settings' close action, so that
// leaving a dialog of the settings goes back to them without what closing the settings does.
void ReturnToSettings(Orvanta::UI::WindowsManager& manager, Orvanta::UI::BaseWindow& dialog);

}  // namespace Client::Windows
