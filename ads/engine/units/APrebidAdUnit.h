#pragma once

#include "ads/engine/planning/AdUnitRequestPlan.h"
#include "ads/engine/units/AAdUnit.h"

namespace Orvanta::AdsEngine {

// A unit whose loads take the planning server's request; the loads without one fail.
class APrebidAdUnit : public AAdUnit {
  public:
    engine::Task<> LoadRewarded() override;
    engine::Task<> LoadInterstitial() override;
    virtual engine::Task<> LoadRewarded(AdUnitRequest request) = 0;
    virtual engine::Task<> LoadInterstitial(AdUnitRequest request) = 0;
};

}  // namespace Orvanta::AdsEngine
