/*
 * Records the window flags before passing them on to the base controller, and derives the banner
 * height from state the test sets.
 */
#include "ads/testing/RecordingAdsController.h"

#include "engine/loop/App.h"

namespace Orvanta::Ads::testing {

void RecordingAdsController::SetWindowsHidden(bool hidden) {
    bannerNotices.push_back(hidden);
    AdsDefaultController::SetWindowsHidden(hidden);
}

float RecordingAdsController::GetBannerHeight(float canvasHeight) const {
    if (!_bannerEnabled)
        return 0;
    // For example, 100 banner pixels on a screen 2000 high give 50 in a canvas 1000 high.
    return _bannerPixels * canvasHeight /
           static_cast<float>(engine::App::Current().GetPlatform().screen.height);
}

void RecordingAdsController::SetBanner(bool enabled, float bannerPixels) {
    // Stored before the early return, so a new height counts even when no event is raised.
    _bannerPixels = bannerPixels;
    if (enabled == _bannerEnabled)
        return;
    _bannerEnabled = enabled;
    OnBannerEnableChange().Invoke(enabled);
}

}  // namespace Orvanta::Ads::testing
