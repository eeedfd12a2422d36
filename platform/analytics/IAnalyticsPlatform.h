#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/IAdInfo.h"
#include "sdks/adjust/AdjustRecords.h"

namespace Orvanta::Analytics {

// One analytics service as the analytics manager delivers to it. Each platform decides for itself what it
// does before it is ready.
class IAnalyticsPlatform {
  public:
    virtual ~IAnalyticsPlatform() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the platform; it calls onInitCallback once when it is ready. A task that faults leaves the
    // platform out of the analytics.
    virtual engine::Task<> Initialize(std::function<void()> onInitCallback) = 0;
    // The manager hands every platform of an event the same set, one after the other: a platform may take
    // parameters out of it.
    virtual void LogEvent(std::string_view eventKey, EventParameters& parameters) = 0;
    virtual void SendAdRewardedImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                          const EventParameters& additionalParams) = 0;
    virtual void SendAdInterstitialImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                              const EventParameters& additionalParams) = 0;
    virtual void SendAdBannerImpression(const Ads::IAdInfo& adInfo,
                                        const EventParameters& additionalParams) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    // Erases what the service holds about the user.
    virtual void FogetMe() = 0;
};

// The attribution platform: besides events it knows the install's attribution and the advertising-device id,
// and registers the push token of uninstall tracking.
class IAttributionPlatform : public IAnalyticsPlatform {
  public:
    using Attribution = sdks::adjust::AdjustAttribution;

    // Raised with the new attribution when the service reports a change.
    virtual engine::Event<const Attribution&>& OnAttributionChanged() = 0;
    // Calls back on the main thread with the current attribution, none when the service has none yet.
    virtual void GetAttributionData(std::function<void(const std::optional<Attribution>&)> callback) = 0;
    // The advertising-device id known now (empty when none; asking starts a fetch), and the one awaited.
    virtual std::string GetUserId() = 0;
    virtual engine::Task<std::string> GetUserIdAsync() = 0;
    virtual void SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode) = 0;
    virtual void RequestUninstallTrackingPushToken() = 0;
};

}  // namespace Orvanta::Analytics
