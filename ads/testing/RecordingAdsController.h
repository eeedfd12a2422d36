#pragma once

#include <vector>

#include "ads/AdsDefaultController.h"

namespace Orvanta::Ads::testing {

// An ads controller for tests: it records the banner flags the windows pass, and its banner is switched on
// and off by the test. An enabled banner is bannerPixels high on the App's screen, so its height in a canvas
// is bannerPixels x canvasHeight / screen height, as the game's controller computes it.
class RecordingAdsController : public AdsDefaultController {
  public:
    void SetWindowsHidden(bool hidden) override;
    float GetBannerHeight(float canvasHeight) const override;
    bool IsBannerEnabled() const override { return _bannerEnabled; }

    // Raises OnBannerEnableChange when the state changes.
    void SetBanner(bool enabled, float bannerPixels);

    // Every flag passed to SetWindowsHidden, in order.
    std::vector<bool> bannerNotices;

  private:
    bool _bannerEnabled = false;
    float _bannerPixels = 0;
};

}  // namespace Orvanta::Ads::testing
