#pragma once

#include "ads/IAdsDisableService.h"
#include "ads/base/IFacadePlatform.h"

namespace Orvanta::Ads::Base {

// The platform of a build without ad networks: it never initialises, has nothing loaded and shows nothing,
// so a controller over it answers every request as nothing shown.
class NoAdsPlatform final : public IFacadePlatform {
  public:
    bool Inited() const override { return false; }
    Services::AdEventService& Events() override { return _events; }
    void SetAdsController(IAdsController&) override {}
    void SetAdsControllerToChildren() override {}
    void SetConsentState(bool) override {}
    void Initialize() override {}
    void InternalInitialize() override {}
    void RecacheAds() override {}
    bool IsRewardedReady() override { return false; }
    void SetRewardedExpirationTime(int) override {}
    bool ShowRewardedVideo(std::string_view, std::function<void()>, std::function<void()>) override {
        return false;
    }
    double GetRewardedMaxPriceRevenue() override { return 0; }
    bool IsInterstitialReady() override { return false; }
    void SetInterstitialExpirationTime(int) override {}
    bool ShowInterstitial(std::string_view, std::function<void()>) override { return false; }
    bool ShowStaticInterstitial(std::string_view, std::function<void()>) override { return false; }
    double GetInterstitialMaxPriceRevenue() override { return 0; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetBannerBackground(OrvantaAdsColor) override {}
    float GetBannerHeight() override { return 0; }

  private:
    Services::AdEventService _events;
};

// The disable switch of a build that has none: never in force.
class NoAdsDisableService final : public IAdsDisableService {
  public:
    bool IsDisableAdsForTime() const override { return false; }
    engine::Event<bool>& OnDisableAdsStateChanged() override { return _changed; }

  private:
    engine::Event<bool> _changed;
};

}  // namespace Orvanta::Ads::Base
