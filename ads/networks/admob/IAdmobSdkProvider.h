#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AdInfo.h"

namespace Orvanta::AdsEngine::Admob {

// What one impression paid: the currency code, the revenue in currency units and the name of its precision.
struct AdValue {
    std::string Currency;
    double Revenue = 0;
    std::string Precision;
};

// The callbacks of one loaded ad as plain events. They come on the thread the SDK raises them on; handlers
// may be added and removed from any thread.
struct AdmobAdEvents {
    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    // "<error code>: <error message>".
    engine::Event<const std::string&> OnAdFullScreenContentFailed;
};

// One load's outcome: an SDK ad, or none when the load failed (IsValid false).
class IAdmobAd {
  public:
    virtual ~IAdmobAd() = default;

    virtual bool IsValid() const = 0;
    virtual bool CanShowAd() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual Ads::AdInfo GetAdInfo(const std::string& placementId) = 0;
    virtual Ads::AdInfo GetAdInfo(const std::string& placementId, const AdValue& value) = 0;
    virtual AdmobAdEvents& Events() = 0;
};

class IAdmobInterstitialAd : public IAdmobAd {};
class IAdmobRewardedAd : public IAdmobAd {};

// The ads SDK as the ad engine sees it. Calls are for the main thread.
class IAdmobSdkProvider {
  public:
    virtual ~IAdmobSdkProvider() = default;

    virtual bool IsTestMode() = 0;
    // onInitialized comes when the SDK reports its start-up done, on the SDK's thread.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // Adds the ids to the SDK's test devices.
    virtual void SetRequestConfigurationWithTestIds(const std::vector<std::string>& testDeviceIds) = 0;
    virtual engine::Task<std::shared_ptr<IAdmobRewardedAd>> RequestRewardedVideo(std::string placementId) = 0;
    virtual engine::Task<std::shared_ptr<IAdmobInterstitialAd>> RequestInterstitial(
        std::string placementId) = 0;
};

}  // namespace Orvanta::AdsEngine::Admob
