#pragma once

#include <functional>
#include <string_view>

#include "ads/base/AdEventService.h"
#include "ads/base/OrvantaAdsColor.h"

namespace Orvanta::Ads {
class IAdsController;
}

namespace Orvanta::Ads::Base {

// An ad platform as the ads controller drives it: it loads and shows the ads and reports back through its
// hub. The controller decides when; the platform never does.
class IFacadePlatform {
  public:
    virtual ~IFacadePlatform() = default;

    virtual bool Inited() const = 0;
    // The same hub for the platform's whole life.
    virtual Services::AdEventService& Events() = 0;
    // Called once at start with the controller.
    virtual void SetAdsController(IAdsController& controller) = 0;
    virtual void SetAdsControllerToChildren() = 0;
    virtual void SetConsentState(bool isConsent) = 0;
    virtual void Initialize() = 0;
    // Called at most once; raises the hub's OnInited when the networks are ready.
    virtual void InternalInitialize() = 0;
    virtual void RecacheAds() = 0;

    virtual bool IsRewardedReady() = 0;
    // Seconds after which a loaded rewarded ad expires; -1 never.
    virtual void SetRewardedExpirationTime(int time) = 0;
    // Calls rewardCallback when the reward is earned and closeCallback once when the ad closes; false when
    // nothing is shown.
    virtual bool ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                   std::function<void()> rewardCallback) = 0;
    virtual double GetRewardedMaxPriceRevenue() = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void SetInterstitialExpirationTime(int time) = 0;
    // Calls closeCallback once when the ad closes; false when nothing is shown.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) = 0;
    // As ShowInterstitial, for the second interstitial path.
    virtual bool ShowStaticInterstitial(std::string_view placement, std::function<void()> closeCallback) = 0;
    virtual double GetInterstitialMaxPriceRevenue() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerBackground(OrvantaAdsColor color) = 0;
    // In screen pixels.
    virtual float GetBannerHeight() = 0;
};

}  // namespace Orvanta::Ads::Base
