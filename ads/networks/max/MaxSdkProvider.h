#pragma once

#include <string>

#include "ads/networks/max/IMaxSdkProvider.h"
#include "sdks/mediation/MaxAds.h"

namespace Orvanta::AdsEngine::Max {

using Applovin::AdViewPosition;

// The SDK's ad record as the engine's AdInfo: platform "AppLovin", currency "USD"; the ad-unit id given, or
// the record's own.
Ads::AdInfo ToOrvantaAdInfo(const sdks::mediation::MaxAdInfo& info);
Ads::AdInfo ToOrvantaAdInfo(const sdks::mediation::MaxAdInfo& info, const std::string& adUnitId);
// The SDK's position of the same value; BottomCenter for a value outside the nine.
sdks::mediation::MaxBannerPosition ToMaxAdViewPosition(AdViewPosition position);

// The only place the engine touches the mediation SDK: each call goes straight to the SDK, each SDK callback
// is raised as the provider event on the thread it came on. Initialize subscribes to the SDK once.
class MaxSdkProvider final : public Applovin::IMaxSdkProvider {
  public:
    MaxSdkProvider() = default;
    ~MaxSdkProvider() override;
    MaxSdkProvider(const MaxSdkProvider&) = delete;
    MaxSdkProvider& operator=(const MaxSdkProvider&) = delete;

    void Initialize();

    bool IsTablet() override;
    void SetDoNotSell(bool doNotSell) override;
    void SetVerboseLogging(bool enabled) override;
    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    // Sets "use_legacy_safe_area" to "true", then starts the SDK.
    void InitializeSdk() override;
    void SetMuted(bool muted) override;
    void SetHasUserConsent(bool consent) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetInterstitialExtraParameter(const std::string& adUnit, const std::string& key,
                                       const std::string& value) override;
    void ShowMaxMediationDebugger() override;
    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdReady(const std::string& adUnit) override;
    void ShowRewardedAd(const std::string& adUnit) override;
    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) override;
    void ShowInterstitial(const std::string& adUnit) override;
    void CreateBanner(const std::string& adUnit, AdViewPosition position) override;
    void SetBannerWidth(const std::string& adUnit, float width) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerPlacement(const std::string& adUnit, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Ads::OrvantaAdsColor color) override;

  private:
    sdks::mediation::MaxAds::Callbacks* _subscribed = nullptr;
    engine::HandlerKey Key() const;
};

}  // namespace Orvanta::AdsEngine::Max
