#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/networks/admob/IAdmobSdkProvider.h"
#include "sdks/admob/MobileAds.h"

namespace Orvanta::AdsEngine::Admob {

// The SDK's paid value as the engine's: the micros as currency units, the precision by name.
AdValue ToOrvantaAdmobAdValue(const sdks::admob::AdValue& value);

// One loaded SDK ad (or none) as the engine's ad: its callbacks re-raised as the wrapper's events, on the
// thread they came on. "Interstitial" or "Rewarded" in its AdInfo.
template <class Interface, class SdkAd>
class AdmobAd : public Interface {
  public:
    explicit AdmobAd(std::shared_ptr<SdkAd> ad);
    ~AdmobAd() override;
    AdmobAd(const AdmobAd&) = delete;
    AdmobAd& operator=(const AdmobAd&) = delete;

    bool IsValid() const override { return _ad != nullptr; }
    bool CanShowAd() override { return _ad && _ad->CanShowAd(); }
    void Show() override;
    void Destroy() override;
    Ads::AdInfo GetAdInfo(const std::string& placementId) override;
    Ads::AdInfo GetAdInfo(const std::string& placementId, const AdValue& value) override;
    AdmobAdEvents& Events() override { return *_events; }

  private:
    std::shared_ptr<SdkAd> _ad;
    // Shared with the SDK ad's handlers, which may still run on another thread while the wrapper goes.
    std::shared_ptr<AdmobAdEvents> _events = std::make_shared<AdmobAdEvents>();
    std::vector<std::function<void()>> _unsubscribe;
};

using AdmobInterstitialAd = AdmobAd<IAdmobInterstitialAd, sdks::admob::InterstitialAd>;
using AdmobRewardedAd = AdmobAd<IAdmobRewardedAd, sdks::admob::RewardedAd>;

// The only place the engine touches the ads SDK. A load waits, frame by frame, for the SDK's completion; with
// a time-out set, a load whose completion has not come by then gives an invalid ad, and the late completion
// destroys the ad it brings. Without one it waits for ever.
class AdmobSdkProvider : public IAdmobSdkProvider {
  public:
    // Seconds a load may take; none or 0 and below: no limit.
    using LoadTimeout = std::function<double()>;

    explicit AdmobSdkProvider(LoadTimeout loadTimeout = nullptr) : _loadTimeout(std::move(loadTimeout)) {}

    bool IsTestMode() override { return false; }
    void Initialize(std::function<void()> onInitialized) override;
    void SetRequestConfigurationWithTestIds(const std::vector<std::string>& testDeviceIds) override;
    engine::Task<std::shared_ptr<IAdmobRewardedAd>> RequestRewardedVideo(std::string placementId) override;
    engine::Task<std::shared_ptr<IAdmobInterstitialAd>> RequestInterstitial(std::string placementId) override;

  private:
    double LoadTimeoutSeconds() const;

    LoadTimeout _loadTimeout;
};

}  // namespace Orvanta::AdsEngine::Admob
