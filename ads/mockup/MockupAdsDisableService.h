#pragma once

#include "ads/IAdsDisableService.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Ads::Mockup {

// The disable switch of the mock-up: in force while the local time is before the end that was set; never
// before one is set. It never announces a change.
class MockupAdsDisableService final : public IAdsDisableService {
  public:
    void SetDisableAdsForTime(engine::DateTime endDateTime) { _endDateTime = endDateTime; }
    bool IsDisableAdsForTime() const override { return engine::DateTime::Now() < _endDateTime; }
    engine::Event<bool>& OnDisableAdsStateChanged() override { return _changed; }

  private:
    engine::DateTime _endDateTime = engine::DateTime::MinValue;
    engine::Event<bool> _changed;
};

}  // namespace Orvanta::Ads::Mockup
