#pragma once

#include "screens/windows/TryAgainWindow.h"

namespace Client::Windows {

// The no-video pop-up: a picture and try again.
class NoVideoAvailableWindow : public TryAgainWindow {};

}  // namespace Client::Windows
