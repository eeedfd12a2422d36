#pragma once

#include <memory>
#include <string>

#include "ads/IAdsController.h"
#include "ads/base/IFacadePlatform.h"
#include "ads/mockup/MockupAdsViews.h"
#include "engine/object/GameObject.h"

namespace Orvanta::Ads::Mockup {

// An ad platform without ad networks, for development: it shows placeholder views for interstitial, rewarded
// and banner ads that the player closes or rewards by hand, and reports them through its hub as a network
// would: OnInited when the networks are asked to start, then for each show its shown, impression and loaded
// events, and its closed event when it closes. Interstitials are ready once the controller is initialised,
// rewarded ads while the controller's rewarded ads are on; the static interstitial never shows.
class MockupAdsPlatform final : public Base::IFacadePlatform {
  public:
    static constexpr float kBannerPixels = 168;
    static constexpr const char* kName = "Mockup";

    // Loads the three view templates, which must be registered (RegisterMockupAdsTemplates).
    MockupAdsPlatform();

    bool Inited() const override { return true; }
    Base::Services::AdEventService& Events() override { return _events; }
    void SetAdsController(IAdsController& controller) override { _adsController = &controller; }
    void SetAdsControllerToChildren() override {}
    void SetConsentState(bool) override {}
    void Initialize() override {}
    void InternalInitialize() override { _events.RaiseInited(); }
    void RecacheAds() override {}
    bool IsRewardedReady() override { return _adsController && _adsController->IsRewardEnabled(); }
    void SetRewardedExpirationTime(int) override {}
    bool ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                           std::function<void()> rewardCallback) override;
    double GetRewardedMaxPriceRevenue() override { return 0; }
    bool IsInterstitialReady() override { return _adsController && _adsController->IsInternalInitialized(); }
    void SetInterstitialExpirationTime(int) override {}
    bool ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) override;
    bool ShowStaticInterstitial(std::string_view, std::function<void()>) override { return false; }
    double GetInterstitialMaxPriceRevenue() override { return 0; }
    // A new banner view in place of the last, unless the controller's banner is disabled.
    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerBackground(OrvantaAdsColor) override {}
    float GetBannerHeight() override { return kBannerPixels; }

    // The live views, absent when none shows.
    MockupAdsInterstitial* Interstitial() const { return _interstitial.Get(); }
    MockupAdsReward* Rewarded() const { return _rewarded.Get(); }
    MockupAdsBanner* Banner() const { return _banner.Get(); }

    // The placeholder description of an ad of the placement.
    static AdInfo PlaceholderInfo(std::string_view placement);

  private:
    template <class TView>
    TView& Create(const std::shared_ptr<engine::GameObject>& viewTemplate);

    Base::Services::AdEventService _events;
    IAdsController* _adsController = nullptr;
    std::shared_ptr<engine::GameObject> _bannerTemplate;
    std::shared_ptr<engine::GameObject> _interstitialTemplate;
    std::shared_ptr<engine::GameObject> _rewardTemplate;
    engine::Ref<MockupAdsBanner> _banner;
    engine::Ref<MockupAdsInterstitial> _interstitial;
    engine::Ref<MockupAdsReward> _rewarded;
};

}  // namespace Orvanta::Ads::Mockup
