#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "platform/analytics/AnalyticsManager.h"

// The analytics manager's state and the steps its parts share; only the manager's own files include this.
namespace Orvanta::Analytics::detail {

// An event waiting for the platforms. An event of LogOnce carries its mark, which is taken back when the
// event turns out to reach no platform.
struct EventParams {
    std::string EventName;
    EventParameters Parameters;
    AnalyticPlatforms AnalyticsEnum = AnalyticPlatforms::None;
    bool IsIgnoreDefaultParams = false;
    std::string OnceKey;
};

struct UserPropertyParams {
    std::string Name;
    std::string Property;

    bool operator==(const UserPropertyParams&) const = default;
};

struct ManagerState {
    std::vector<EventParams> eventsPool;
    std::vector<UserPropertyParams> notSetProperties;
    ParameterGetters defaultParamsGetters;
    ParameterGetters adsAdditionalParams;
    ParameterGetters adsRewardedAdditionalParams;
    ParameterGetters onboardingDefaultParams;
    ParameterGetters ssValueGetParamsGetters;
    ParameterGetters ssValueSpendParamsGetters;
    ParameterGetters ssValueConvertParamsGetters;
    // In the order of creation, which is the delivery order.
    std::vector<std::pair<AnalyticPlatforms, std::shared_ptr<IAnalyticsPlatform>>> analyticsPlatforms;
    bool isInited = false;
    std::string notSetUserId;
    AnalyticPlatforms mainAnalyticsPlatforms = AnalyticPlatforms::Firebase;
    AnalyticPlatforms allAnalyticsPlatforms = AnalyticPlatforms::None;
    std::function<float()> revenueThreshold;
    std::function<std::int32_t()> cpeNAll;
    bool isSendBannerImpressionToFirebase = true;
    bool isSendAdsPotentialToFirebase = true;
    bool isSendInterstitialPotential = true;
    bool isSendRewardedPotential = true;
    std::string abTestCached = "none";
    float startInitTime = 0;
    bool isAttributionGetSent = false;
    bool isAttributionChangedSent = false;
    std::function<std::int32_t()> countRewardsForLogMarketingEvent;

    std::optional<AnalyticsParameters> parameters;
    UninstallTrackingPushTokenRequestMode pushTokenRequestMode =
        UninstallTrackingPushTokenRequestMode::Automatic;
    bool initializeStarted = false;
    AnalyticsManager::PlatformFactory platformFactory;
    std::optional<engine::HandlerId> fetchCompleteSubscription;
    std::optional<engine::HandlerId> attributionChangedSubscription;
};

ManagerState& State();

// The attribution platform while it takes part; null otherwise.
std::shared_ptr<IAttributionPlatform> AttributionPlatform();
// Whether a platform of the set takes part.
bool ReachesAnyPlatform(AnalyticPlatforms platforms);
// Splits long texts, adds the common parameters unless ignoreDefaults and hands the set to each platform of
// the set in delivery order.
void SendEvent(std::string_view eventKey, EventParameters parameters, AnalyticPlatforms analyticsEnum,
               bool ignoreDefaults);
// The current values of a getter table, added where the set has no such name.
void AddGetterValues(EventParameters& parameters, const ParameterGetters& getters);
// The set with "session_id" first.
EventParameters WithSessionId();
// The main platforms with the flag added or taken away.
AnalyticPlatforms MainWith(AnalyticPlatforms flag);
AnalyticPlatforms MainWithout(AnalyticPlatforms flag);

// The attribution's subscription, made once the platforms are started.
void SubscribeAttributionChanges();
// The remote configuration's fetch-complete handler.
void OnFetchCompleteHandler(bool success);

}  // namespace Orvanta::Analytics::detail
