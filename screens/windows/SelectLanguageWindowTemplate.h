#pragma once

#include <memory>

#include "screens/windows/SelectLanguageWindow.h"

namespace Client::Windows {

// The language choice built in code: a title, the scrolling list with one row per offered language (all from
// one row template), the fading marks over its ends, and the choose button.
std::shared_ptr<SelectLanguageWindow> BuildSelectLanguageWindowTemplate();

}  // namespace Client::Windows
