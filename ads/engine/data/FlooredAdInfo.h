#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/analytics/AdInfo.h"

namespace Orvanta::AdsEngine {

// A loaded interstitial of the mediation unit with the floor of its ad unit and its level in the floor list.
struct FlooredAdInfo {
    Ads::AdInfo Info;
    std::optional<float> Floor;
    std::optional<std::int32_t> Level;

    // "<platform> <ad unit> <network> <revenue> floor <floor>".
    std::string ToString() const;
};

}  // namespace Orvanta::AdsEngine
