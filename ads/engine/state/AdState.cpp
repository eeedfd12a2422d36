/*
 * Moves one ad type through load, show, close and expiry. A callback is taken out of its member
 * before it runs, so a second mark finds nothing to call, and a callback that starts another show
 * doesn't have its new callbacks wiped afterwards.
 */
#include "ads/engine/state/AdState.h"

#include <algorithm>
#include <utility>

namespace Orvanta::AdsEngine {

std::int32_t AdState::RequestDelay() {
    // Counts 0, 1 and 2 give 5, 15 and 45, and the clamp keeps later ones at 45. A failed load
    // adds to the same count.
    const auto last = static_cast<std::int32_t>(kRequestDelays.size()) - 1;
    const std::int32_t delay = kRequestDelays[static_cast<std::size_t>(std::clamp(_failureCount, 0, last))];
    ++_failureCount;
    return delay;
}

void AdState::MarkStartShow(std::function<void()> closeCallback, std::function<void()> rewardedCallback) {
    _closeCallback = std::move(closeCallback);
    _rewardCallback = std::move(rewardedCallback);
    _status = AdStatus::Showing;
}

void AdState::MarkLoaded() {
    _isLoading = false;
    _status = AdStatus::Loaded;
    _failureCount = 0;
}

void AdState::MarkLoadFailed() {
    _status = AdStatus::NotLoaded;
    _isLoading = false;
    ++_failureCount;
}

void AdState::MarkShowFailed() {
    _status = AdStatus::NotLoaded;
    if (auto callback = std::exchange(_closeCallback, nullptr))
        callback();
}

void AdState::MarkRewarded() {
    _isRewarded = true;
    if (auto callback = std::exchange(_rewardCallback, nullptr))
        callback();
}

void AdState::MarkExpired() {
    if (_status == AdStatus::Loaded)
        Reset();
}

// The failure count survives, so an expired ad doesn't shorten the next wait.
void AdState::Reset() {
    _status = AdStatus::NotLoaded;
    _isLoading = false;
    _closeCallback = nullptr;
    _endWaitTime = engine::DateTime::MinValue;
    _rewardCallback = nullptr;
}

}  // namespace Orvanta::AdsEngine
