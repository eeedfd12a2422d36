#include "core/tools/StatusBarIOS.h"

#include <cmath>

#include "core/tools/DeviceScreen.h"

namespace Orvanta::Core::Tools {

std::int32_t StatusBarIOS::BarHeight() {
    constexpr float kBarPoints = 20;
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(DeviceScreen::Density() * kBarPoints));
}

}  // namespace Orvanta::Core::Tools
