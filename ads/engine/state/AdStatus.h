#pragma once

#include <cstdint>

namespace Orvanta::AdsEngine {

// Where one ad type of a unit stands. Shown and Showing both count as showing.
enum class AdStatus : std::int32_t { NotLoaded = 0, Loaded = 1, Shown = 2, Showing = 3 };

}  // namespace Orvanta::AdsEngine
