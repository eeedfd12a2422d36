#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/engine/state/AdStateService.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

// Expires a unit's loaded ads: a clock per ad type on the main timer, started after a load or a change of the
// expiration time, dropped when a show starts. On expiry the type's Loaded state is reset and OnExpired
// raised. Clocks are handled on the main thread; a clock that outlives its tracker does nothing.
class AdExpirationTracker {
  public:
    AdExpirationTracker(AdStateService& stateService, std::string platformName);
    AdExpirationTracker(const AdExpirationTracker&) = delete;
    AdExpirationTracker& operator=(const AdExpirationTracker&) = delete;

    engine::Event<AdType> OnExpired;

    // Queued to the main thread: starts (or restarts) the clock when the service is inited, the type is
    // Loaded and its expiration time is at least a second.
    void StartClock(AdType type);
    void ShowStarted(AdType type);

  private:
    void Start(AdType type);
    void Expire(AdType type);
    std::string Key(AdType type) const;

    std::map<AdType, engine::DateTime> _clocks;
    AdStateService& _stateService;
    std::string _platformName;
    std::shared_ptr<AdExpirationTracker*> _self = std::make_shared<AdExpirationTracker*>(this);
};

}  // namespace Orvanta::AdsEngine
