#pragma once

#include <memory>

#include "screens/windows/SettingsWindow.h"

namespace Client::Windows {

// The settings panel built in code: a white card with the title and close button, the context row (hidden),
// the two switches, the language, font-size and keyboard rows, and privacy and support.
std::shared_ptr<SettingsWindow> BuildSettingsWindowTemplate();

}  // namespace Client::Windows
