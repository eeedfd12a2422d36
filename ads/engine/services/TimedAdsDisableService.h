#pragma once

#include "ads/IAdsDisableService.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

// The switch that pauses advertising until a moment, kept in the preferences so a pause outlasts a restart.
// The end is announced on the main timer; after a restart only the comparison with the clock remains.
class TimedAdsDisableService : public Ads::IAdsDisableService {
  public:
    using Interfaces = std::tuple<Ads::IAdsDisableService>;

    // Ignored unless later than the stored end; else stored at once, raised true and the end scheduled.
    void SetDisableAdsForTime(engine::DateTime end);
    bool IsDisableAdsForTime() const override;
    engine::Event<bool>& OnDisableAdsStateChanged() override { return _onDisableAdsStateChanged; }

  private:
    static engine::DateTime StoredEnd();

    engine::Event<bool> _onDisableAdsStateChanged;
};

}  // namespace Orvanta::AdsEngine
