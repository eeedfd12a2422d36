/*
 * Declares the calls through which an ad network is started, configured, shown and disposed of,
 * with no state or default behaviour of its own.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ads/engine/IAdsLogger.h"

namespace Orvanta::Ads {
// A forward declaration is enough, since the controller is taken by reference here.
class IAdsController;
}

namespace Orvanta::AdsEngine {

// One ad network as the facade drives it.
class IAdUnit {
  public:
    virtual ~IAdUnit() = default;

    virtual void Initialize() = 0;
    virtual void InternalInitialize() = 0;
    virtual void SetAdsController(Ads::IAdsController& controller) = 0;
    virtual void SetLogger(std::shared_ptr<IAdsLogger> logger) = 0;
    virtual void SetConsentState(bool hasConsent) = 0;
    virtual void SetRewardedExpirationTime(int seconds) = 0;
    // The placement is a view of the caller's text, so an implementation that needs it after the
    // call, for a close event say, must copy it.
    virtual bool ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                   std::function<void()> rewardedCallback) = 0;
    virtual void SetInterstitialExpirationTime(int seconds) = 0;
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Orvanta::AdsEngine
