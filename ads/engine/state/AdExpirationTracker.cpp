/*
 * Gives a loaded ad a limited life: a clock per ad type is started through the main thread
 * dispatcher, and when its timer fires the type is marked expired unless a show has removed the
 * clock first. The callbacks reach the tracker through a weak pointer to _self, so they do nothing
 * once that is gone.
 */
#include "ads/engine/state/AdExpirationTracker.h"

#include <utility>

#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/MainTimer.h"

namespace Orvanta::AdsEngine {

using Core::Tools::EngineMainThreadDispatcher;
using Core::Tools::MainTimer;

AdExpirationTracker::AdExpirationTracker(AdStateService& stateService, std::string platformName)
    : _stateService(stateService), _platformName(std::move(platformName)) {}

// Type and platform name are both part of the key, so trackers for different platforms do not
// share a timer.
std::string AdExpirationTracker::Key(AdType type) const {
    return std::string(Texts::kExpiryKeyPrefix) + std::to_string(static_cast<int>(type)) + "_" +
           _platformName;
}

void AdExpirationTracker::StartClock(AdType type) {
    std::weak_ptr<AdExpirationTracker*> self = _self;
    EngineMainThreadDispatcher::Instance().Enqueue([self, type] {
        if (auto tracker = self.lock())
            (*tracker)->Start(type);
    });
}

// Runs from the dispatcher's queue, so the state is checked at that moment: an ad no longer loaded
// gets no clock, nor does a type whose expiration time is below 1 second.
void AdExpirationTracker::Start(AdType type) {
    const int seconds = _stateService.GetExpirationTime(type);
    if (!_stateService.Inited() || !_stateService.IsLoaded(type) || seconds < 1)
        return;
    const engine::DateTime expiry = engine::DateTime::Now().AddSeconds(seconds);
    _clocks[type] = expiry;
    std::weak_ptr<AdExpirationTracker*> self = _self;
    MainTimer::Subscribe(
        Key(type),
        [self, type] {
            if (auto tracker = self.lock())
                (*tracker)->Expire(type);
        },
        expiry);
}

// The erase decides whether the timer still counts: with the entry removed by ShowStarted, nothing
// is marked. The state is marked before OnExpired, so listeners find it already updated.
void AdExpirationTracker::Expire(AdType type) {
    if (_clocks.erase(type) == 0)
        return;
    _stateService.MarkExpired(type);
    OnExpired(type);
}

void AdExpirationTracker::ShowStarted(AdType type) {
    _clocks.erase(type);
}

}  // namespace Orvanta::AdsEngine
