#pragma once

#include "platform/analytics/AdInfo.h"

namespace Orvanta::CrossPromo {

// A creative as the ad engine sees it.
class ICreativeData {
  public:
    virtual ~ICreativeData() = default;
    virtual float Revenue() const = 0;
    virtual Ads::AdInfo GetAdInfo(Ads::AdType adType) const = 0;
};

}  // namespace Orvanta::CrossPromo
