#pragma once

#include <cstdint>

namespace Orvanta::AdsEngine {

// The ad engine's entries in the preferences; every write saves the preferences at once.
class PlayerPrefsData {
  public:
    static std::int32_t TotalIntersCount();
    static void SetTotalIntersCount(std::int32_t count);
    static std::int32_t TotalRewardedVideosCount();
    static void SetTotalRewardedVideosCount(std::int32_t count);
    // Older revenue values, read once to fill a new AdsEngineData.
    static float InterstitialFirstRevenue();
    static float InterstitialAverageRevenue();
};

}  // namespace Orvanta::AdsEngine
