#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/provider/ICrossPromoSdkProvider.h"
#include "ads/engine/units/AAdUnit.h"

namespace Orvanta::AdsEngine {

// The maker's own video creatives as interstitial and rewarded ads, through the cross-promotion provider.
// An interstitial loads only against a revenue floor (the argument-less load completes without loading); a
// rewarded load without a creative is retried by the base. A creative is consumed by its close.
class CrossPromoAdUnit final : public AFallbackAdUnit {
  public:
    explicit CrossPromoAdUnit(std::shared_ptr<CrossPromo::ICrossPromoSdkProvider> provider);

    std::string GetPlatformName() const override;
    double GetRewardedMaxPriceRevenue() override;
    double GetInterstitialMaxPriceRevenue() override;
    bool IsRewardedReady() override { return _rewardedCreative != nullptr; }
    bool IsInterstitialReady() override { return _interstitialCreative != nullptr; }

    engine::Task<> LoadRewarded() override;
    engine::Task<> LoadInterstitial() override;
    engine::Task<> LoadInterstitial(double floor);

  protected:
    bool ShouldRetryRewardedLoad() override { return true; }
    std::vector<AdType> GetSupportedTypes() const override {
        return {AdType::Interstitial, AdType::Rewarded};
    }
    void OnInitialize() override {}
    void OnInternalInitialize() override;
    void OnDispose() override {}
    void OnAdExpired(AdType) override {}
    void ShowRewardedInternal() override;
    void ShowInterstitialInternal() override;

  private:
    Ads::AdInfo WithAdditionalParams(Ads::AdInfo info) const;

    std::shared_ptr<CrossPromo::ICrossPromoSdkProvider> _provider;
    std::shared_ptr<CrossPromo::ICreativeData> _interstitialCreative;
    std::optional<std::map<std::string, std::string>> _additionalParams;
    std::shared_ptr<CrossPromo::ICreativeData> _rewardedCreative;
    // The shown views, kept while they relay their events.
    std::shared_ptr<CrossPromo::IVideoCreativeView> _interstitialView;
    std::shared_ptr<CrossPromo::IVideoCreativeView> _rewardedView;
};

}  // namespace Orvanta::AdsEngine
