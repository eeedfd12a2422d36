/*
 * Tells a tablet by its shorter side, so turning the screen changes nothing.
 */
#include "engine/platform/ScreenInfo.h"

#include <algorithm>

namespace engine {

bool ScreenInfo::IsTablet() const {
    constexpr float TabletShortSide = 600;
    // The density test comes first to keep a zero from the division.
    return density > 0 && static_cast<float>(std::min(width, height)) / density >= TabletShortSide;
}

}  // namespace engine
