/*
 * Swaps the given dialog for the settings window and, if the manager returns one, initializes it
 * with null.
 */
#include "screens/windows/ReturnToSettings.h"

#include "screens/windows/SettingsWindow.h"

namespace Client::Windows {

void ReturnToSettings(Orvanta::UI::WindowsManager& manager, Orvanta::UI::BaseWindow& dialog) {
    if (SettingsWindow* settings = manager.Replace<SettingsWindow>(&dialog))
        settings->Initialize(nullptr);
}

}  // namespace Client::Windows
