#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/engine/IGetPlatformProvider.h"
#include "ads/engine/planning/AdUnitRequestPlan.h"
#include "engine/net/WebForm.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AdInfo.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Orvanta::AdsEngine {

// What Plan knows of the player's recent ads of one type.
struct PlanRequest {
    std::string Endpoint;  // empty: the planning server of AdsEngineServers
    std::string UserId;
    Ads::AdType Type = Ads::AdType::Interstitial;
    std::optional<Ads::AdInfo> LastImpression;
    std::optional<Ads::AdInfo> CurrentAd;
    std::int32_t ImpressionsThisRun = 0;
    std::int32_t TotalImpressions = 0;
    std::string AttributionNetwork;
    AdUnitRequestPlan PreviousPlan;
};

// Asks the planning server which pre-bidding ad units to request: a form POST of what the engine knows (the
// numbers first, then the texts, then the previous plan's send-back parameters), with a 3-second limit.
class AdUnitRequestPlanner {
  public:
    using RemoteStringGetter = std::function<std::string(RemoteConfig::CoreModuleRemoteKey)>;

    explicit AdUnitRequestPlanner(RemoteStringGetter getLocalString)
        : _getLocalString(std::move(getLocalString)) {}

    // The form the request posts; the country code is awaited.
    engine::Task<engine::net::WebForm> BuildForm(PlanRequest request,
                                                 IGetPlatformProvider& platformProvider) const;
    // The server's plan; an empty plan for an empty or unreadable answer. Faults when no address is set or
    // the request fails (a time-out included).
    engine::Task<AdUnitRequestPlan> Plan(PlanRequest request, IGetPlatformProvider& platformProvider) const;

  private:
    RemoteStringGetter _getLocalString;
};

}  // namespace Orvanta::AdsEngine
