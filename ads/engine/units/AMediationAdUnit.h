#pragma once

#include "ads/base/OrvantaAdsColor.h"
#include "ads/engine/units/AAdUnit.h"

namespace Orvanta::AdsEngine {

// A mediation network's unit: adds the banner, and retries failed rewarded loads. A banner load asked while
// the banner is hidden waits for the next ShowBanner.
class AMediationAdUnit : public AAdUnit {
  public:
    virtual const Ads::AdInfo* GetRewardedAdInfo() = 0;
    virtual const Ads::AdInfo* GetInterstitialAdInfo() = 0;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void SetBannerBackground(Ads::OrvantaAdsColor color);
    virtual float GetBannerHeight() { return 0; }

    bool IsBannerHidden() const { return _isBannerHidden; }
    bool BannerLoadPending() const { return _bannerLoadPending; }

  protected:
    bool ShouldRetryRewardedLoad() override { return true; }
    virtual bool HasBanner() = 0;
    virtual void CreateBanner() {}
    virtual void ShowBannerInternal() {}
    virtual void HideBannerInternal() {}
    virtual void SetBannerBackgroundInternal(Ads::OrvantaAdsColor) {}

    void HandleBannerLoaded(const Ads::AdInfo& info);
    void HandleBannerLoadFailed(const std::string& error);
    void HandleBannerShown(const Ads::AdInfo& info);
    void HandleBannerClicked(const Ads::AdInfo& info);
    void HandleBannerImpression(const Ads::AdInfo& info);

  private:
    bool _bannerLoadPending = false;
    bool _isBannerHidden = true;
};

}  // namespace Orvanta::AdsEngine
