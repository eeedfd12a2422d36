#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/engine/admob/AdmobAdSlot.h"
#include "ads/engine/keys/AdmobStaticKeys.h"
#include "ads/engine/units/AAdUnit.h"
#include "ads/networks/admob/IAdmobSdkProvider.h"

namespace Orvanta::AdsEngine {

// The AdMob interstitial behind the mediation network, and the static interstitial: a fixed plan over the
// high, middle and low ad units of the "AdmobStaticKeys" asset, tried in that order until one fills. It
// reports itself ready at start-up without waiting for the SDK, and has no rewarded ads.
class AdmobBackfillAdUnit final : public AFallbackAdUnit {
  public:
    using KeysLoader = std::function<std::shared_ptr<AdmobStaticKeys>()>;

    // The keys come from the loader at start-up; by default the packaged asset.
    explicit AdmobBackfillAdUnit(std::shared_ptr<Admob::IAdmobSdkProvider> provider,
                                 KeysLoader loadKeys = LoadPackagedKeys);

    std::string GetPlatformName() const override;

    engine::Task<> LoadInterstitial() override;
    engine::Task<> LoadRewarded() override { co_return; }
    bool IsInterstitialReady() override;
    double GetInterstitialMaxPriceRevenue() override;
    double GetRewardedMaxPriceRevenue() override { return 0; }

    // Logs the show against the mediation network's revenue, just before the show.
    void ReportBackfillShow(double mediationRevenue);
    // The tag of the request the current ad was loaded for; empty without one.
    std::string CurrentRequestTag() const;
    // The fixed plan, read at start-up: empty before.
    const std::vector<AdUnitRequest>& Plan() const { return _plan; }

    static std::shared_ptr<AdmobStaticKeys> LoadPackagedKeys();

  protected:
    bool ShouldRetryRewardedLoad() override { return false; }
    std::vector<AdType> GetSupportedTypes() const override { return {AdType::Interstitial}; }
    void OnInitialize() override {}
    void OnInternalInitialize() override;
    void OnDispose() override {}
    void ShowRewardedInternal() override {}
    void ShowInterstitialInternal() override { _interstitial.Show(); }

  private:
    std::shared_ptr<Admob::IAdmobSdkProvider> _provider;
    KeysLoader _loadKeys;
    std::shared_ptr<AdmobStaticKeys> _keys;
    std::vector<AdUnitRequest> _plan;
    AdmobAdSlot _interstitial;
};

}  // namespace Orvanta::AdsEngine
