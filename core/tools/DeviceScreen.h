#pragma once

#include "engine/platform/ScreenInfo.h"

namespace Orvanta::Core::Tools {

// The screen facts the core's device components read: the current App's platform screen (the same facts
// behind the UI's Screen service, which the core cannot reach). Main thread only.
class DeviceScreen {
  public:
    // Whether the device counts as a tablet, by the ad mediation SDK's check (the one the whole game asks);
    // read by the phone-only and tablet-only components.
    static bool IsTablet();
    // Pixels per density-independent pixel (1 at 160 dots per inch).
    static float Density();
    // Size and safe area.
    static const engine::ScreenInfo& Info();
};

}  // namespace Orvanta::Core::Tools
