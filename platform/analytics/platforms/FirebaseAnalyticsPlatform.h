#pragma once

#include <cstddef>
#include <vector>

#include "platform/analytics/IAnalyticsPlatform.h"
#include "sdks/firebase/FirebaseAnalytics.h"

namespace Orvanta::Analytics {

// The set as Firebase parameters, in order: absent values left out, integers as 64-bit integers, floats as
// 64-bit floats, booleans as 1 or 0.
std::vector<sdks::firebase::Parameter> ToFirebaseParameters(const EventParameters& parameters);

// Firebase Analytics, the main platform. It is always initialised, but sends nothing (events, properties,
// ids, erasure) until the Firebase bootstrap is fully ready: until then what it gets is dropped. Parameters
// go as Firebase kinds: integers as 64-bit integers, floats as 64-bit floats, booleans as 1 or 0, texts as
// they are; absent values are left out. Each ad impression is its own event ("ads_rewarded_impression",
// "ads_interstitial_impression", "ads_banner_impression") followed by "ad_impression", their texts split at
// MaxParamLength characters.
class FirebaseAnalyticsPlatform final : public IAnalyticsPlatform {
  public:
    static constexpr std::size_t MaxParamLength = 100;

    bool IsInitialized() const override { return true; }
    // Reports ready at the next frame.
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    void LogEvent(std::string_view eventKey, EventParameters& parameters) override;
    void SendAdRewardedImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                  const EventParameters& additionalParams) override;
    void SendAdInterstitialImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                      const EventParameters& additionalParams) override;
    void SendAdBannerImpression(const Ads::IAdInfo& adInfo, const EventParameters& additionalParams) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;
    void SetUserId(std::string_view id) override;
    void FogetMe() override;

  private:
    void SendImpression(std::string_view eventKey, EventParameters parameters, const Ads::IAdInfo& adInfo,
                        const EventParameters& additionalParams);
};

}  // namespace Orvanta::Analytics
