/*
 * Answers screen questions from two sources: the tablet check asks the mediation SDK, density and
 * size the current App's platform.
 */
#include "core/tools/DeviceScreen.h"

#include "engine/loop/App.h"
#include "sdks/mediation/MaxSdkUtils.h"

namespace Orvanta::Core::Tools {

bool DeviceScreen::IsTablet() {
    return sdks::mediation::MaxSdkUtils::IsTablet();
}

float DeviceScreen::Density() {
    return Info().density;
}

const engine::ScreenInfo& DeviceScreen::Info() {
    return engine::App::Current().GetPlatform().screen;
}

}  // namespace Orvanta::Core::Tools
