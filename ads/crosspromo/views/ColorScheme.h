/*
 * Names the palettes and the playing modes that creative views take.
 */
#pragma once

#include <cstdint>

namespace Orvanta::CrossPromo {

enum class ColorScheme : std::int32_t { Light = 0, Dark = 1 };

enum class ViewMode : std::int32_t { Interstitial = 0, RewardedVideo = 1 };

}  // namespace Orvanta::CrossPromo
