#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace sdks::admob {

// How exact a paid value is.
enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

// The type's name: "Unknown", "Estimated", "PublisherProvided", "Precise".
const char* ToString(PrecisionType precision);

// What one impression paid, in millionths of the currency unit.
struct AdValue {
    std::int64_t ValueMicros = 0;
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// Which ad source filled the ad.
struct ResponseInfo {
    std::string AdSourceName;
};

struct AdRequest {};

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// The SDK's start-up and request settings. Calls are for the main thread.
class MobileAds {
  public:
    // onInitialized comes when the SDK reports its start-up done (as the control's script times it).
    static void Initialize(std::function<void()> onInitialized);
    static RequestConfiguration GetRequestConfiguration();
    static void SetRequestConfiguration(RequestConfiguration configuration);
};

// One loaded full-screen ad of either kind. It shows once; its callbacks come on the main thread, or on a
// worker thread when the control says so. Calls are for the main thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    explicit FullScreenAd(std::string adUnitId, bool rewarded);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;

    // Loaded, not destroyed and not shown yet.
    bool CanShowAd() const;
    void Destroy();
    const ResponseInfo& GetResponseInfo() const { return _response; }
    const std::string& AdUnitId() const { return _adUnitId; }
    bool IsRewarded() const { return _rewarded; }
    bool IsDestroyed() const { return _destroyed; }

  protected:
    void ShowAd(std::function<void(const Reward&)> onReward);

  private:
    friend struct AdmobStandIn;

    std::string _adUnitId;
    bool _rewarded;
    ResponseInfo _response;
    bool _destroyed = false;
    bool _shown = false;
};

class InterstitialAd final : public FullScreenAd {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), false) {}

    // The callback gets the ad, or none and the error. It comes after the control's load delay, on the
    // thread the ad unit's script says, or never when the control holds it back.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show() { ShowAd(nullptr); }
};

class RewardedAd final : public FullScreenAd {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), true) {}

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // onReward comes when the close button starts to work.
    void Show(std::function<void(const Reward&)> onReward) { ShowAd(std::move(onReward)); }
};

}  // namespace sdks::admob
