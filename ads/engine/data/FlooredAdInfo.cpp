/*
 * Joins the ad's platform, unit, network, revenue and floor into one line of text, where an absent
 * floor reads as 0.0000.
 */
#include "ads/engine/data/FlooredAdInfo.h"

#include <cstdio>

namespace Orvanta::AdsEngine {

std::string FlooredAdInfo::ToString() const {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%g floor %.4f", Info.Revenue(),
                  static_cast<double>(Floor.value_or(0)));
    return Info.Platform() + " " + Info.ADUnitIdentifier() + " " + Info.NetworkName() + " " + numbers;
}

}  // namespace Orvanta::AdsEngine
