#pragma once

#include <memory>

#include "screens/windows/GiveShopsGiftSplash.h"

namespace Client::Windows {

// The splash that celebrates a claimed hint gift, in the Splash layer.
std::shared_ptr<GiveShopsGiftSplash> BuildGiveShopsGiftSplashTemplate();

}  // namespace Client::Windows
