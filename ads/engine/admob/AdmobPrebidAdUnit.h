#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/engine/admob/AdmobAdSlot.h"
#include "ads/engine/units/APrebidAdUnit.h"
#include "ads/networks/admob/IAdmobSdkProvider.h"

namespace Orvanta::AdsEngine {

// AdMob interstitials and rewarded ads for the planning server's requests: each load is one request's ad
// unit, priced at the request's price. In test mode the remote "admob_test_device_ids" become the SDK's test
// devices. A rewarded ad's paid event grants the reward, then reports the impression.
class AdmobPrebidAdUnit final : public APrebidAdUnit {
  public:
    explicit AdmobPrebidAdUnit(std::shared_ptr<Admob::IAdmobSdkProvider> provider);

    std::string GetPlatformName() const override;

    using APrebidAdUnit::LoadInterstitial;
    using APrebidAdUnit::LoadRewarded;
    engine::Task<> LoadInterstitial(AdUnitRequest request) override;
    engine::Task<> LoadRewarded(AdUnitRequest request) override;
    bool IsInterstitialReady() override;
    bool IsRewardedReady() override;
    double GetInterstitialMaxPriceRevenue() override;
    double GetRewardedMaxPriceRevenue() override;

    // The remote test ids with the noise taken out, split at commas, empty parts dropped.
    static std::vector<std::string> ReadTestDeviceIds();

  protected:
    bool ShouldRetryRewardedLoad() override { return false; }
    std::vector<AdType> GetSupportedTypes() const override;
    void OnInitialize() override {}
    void OnInternalInitialize() override;
    void OnDispose() override {}
    void ShowRewardedInternal() override { _rewarded.Show(); }
    void ShowInterstitialInternal() override { _interstitial.Show(); }

  private:
    std::shared_ptr<Admob::IAdmobSdkProvider> _provider;
    AdmobAdSlot _rewarded;
    AdmobAdSlot _interstitial;
};

}  // namespace Orvanta::AdsEngine
