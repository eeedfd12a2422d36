#pragma once

#include <string>

namespace Orvanta::Ads {

// What the ad platform reports about one shown advertisement.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    double Revenue = 0;
};

}  // namespace Orvanta::Ads
