#pragma once

#include <vector>

#include "ads/AdsDefaultController.h"

namespace Orvanta::AdsEngine::testing {

// A controller whose switches the test sets; it records what the platform tells it about full-screen ads.
class TestAdsController : public Ads::AdsDefaultController {
  public:
    bool internalInitialized = true;
    bool interEnabled = true;
    bool rewardEnabled = true;
    bool bannerEnabled = true;
    std::vector<bool> bannerHiddenCauseFullScreen;

    bool IsInternalInitialized() const override { return internalInitialized; }
    bool IsInterEnabled() const override { return interEnabled; }
    bool IsRewardEnabled() const override { return rewardEnabled; }
    bool IsBannerEnabled() const override { return bannerEnabled; }
    void SetBannerHiddenCauseFullScreenAds(bool value) override {
        bannerHiddenCauseFullScreen.push_back(value);
    }
};

}  // namespace Orvanta::AdsEngine::testing
