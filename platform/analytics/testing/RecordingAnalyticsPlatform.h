#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics::testing {

// What the recording platforms were handed, in the order it happened across all of them: "Firebase
// event game_start", "Adjust rewarded AppLovin", "Facebook property name=value", ...
struct Delivery {
    AnalyticPlatforms platform;
    std::string kind;  // "event", "rewarded", "interstitial", "banner", "property", "user id", "forget"
    std::string name;  // the event, the ad's platform, the property or the id
    EventParameters parameters;
};

// A platform that records what it is handed into a list shared with the others, and starts as told: ready
// after `readyAfterFrames` frames (0: at once), or failing with `failure`. It is also an attribution
// platform with an id and attribution the test sets.
class RecordingAnalyticsPlatform final : public IAttributionPlatform {
  public:
    RecordingAnalyticsPlatform(AnalyticPlatforms flag, std::shared_ptr<std::vector<Delivery>> deliveries)
        : _flag(flag), _deliveries(std::move(deliveries)) {}

    int readyAfterFrames = 1;
    std::optional<std::string> failure;
    std::string adid;
    std::optional<Attribution> attribution;
    int attributionRequests = 0;

    bool IsInitialized() const override { return _initialized; }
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

    engine::Event<const Attribution&>& OnAttributionChanged() override { return _attributionChanged; }
    void GetAttributionData(std::function<void(const std::optional<Attribution>&)> callback) override;
    std::string GetUserId() override { return adid; }
    engine::Task<std::string> GetUserIdAsync() override;
    void SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode) override {}
    void RequestUninstallTrackingPushToken() override {}

  private:
    void Record(std::string kind, std::string name, EventParameters parameters = {});
    void RecordImpression(std::string kind, const Ads::IAdInfo& adInfo,
                          std::optional<std::string_view> placement, const EventParameters& additionalParams);

    AnalyticPlatforms _flag;
    std::shared_ptr<std::vector<Delivery>> _deliveries;
    bool _initialized = false;
    engine::Event<const Attribution&> _attributionChanged;
};

// Recording platforms for every flag, each kept by its flag once made.
struct RecordingPlatforms {
    // Makes the current App's analytics manager create recording platforms, forgetting those of an earlier
    // run and what they were handed.
    void Install();

    // The platform made for the flag; null before PreInitialize made it.
    std::shared_ptr<RecordingAnalyticsPlatform> Of(AnalyticPlatforms flag) const;
    // The deliveries to one platform, or of one kind, in order.
    std::vector<Delivery> To(AnalyticPlatforms flag, const std::string& kind = "event") const;
    // "event name" for each event delivered to the platform.
    std::vector<std::string> EventNames(AnalyticPlatforms flag) const;

    std::shared_ptr<std::vector<Delivery>> deliveries = std::make_shared<std::vector<Delivery>>();
    std::map<AnalyticPlatforms, std::shared_ptr<RecordingAnalyticsPlatform>> platforms;
    // Called on each platform as it is made, to set how it starts.
    std::function<void(RecordingAnalyticsPlatform&, AnalyticPlatforms)> configure;
};

}  // namespace Orvanta::Analytics::testing
