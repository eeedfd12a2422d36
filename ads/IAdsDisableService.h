#pragma once

#include "engine/event/Event.h"

namespace Orvanta::Ads {

// A switch set from outside that disables advertising until a moment.
class IAdsDisableService {
  public:
    virtual ~IAdsDisableService() = default;
    virtual bool IsDisableAdsForTime() const = 0;
    // Raised with the new state when the switch changes.
    virtual engine::Event<bool>& OnDisableAdsStateChanged() = 0;
};

}  // namespace Orvanta::Ads
