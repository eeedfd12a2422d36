#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ads/engine/state/AdStatus.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

// The state of one ad type of one unit: its status, how long a loaded ad stays valid, the failed loads in a
// row and the callbacks of the show under way. The close and reward callbacks run once each, on the main
// thread. Not locked: AdStateService hands every change to the main thread.
class AdState {
  public:
    AdStatus Status() const { return _status; }
    engine::DateTime EndWaitTime() const { return _endWaitTime; }
    void SetEndWaitTime(engine::DateTime time) { _endWaitTime = time; }
    std::int32_t ExpirationTime() const { return _expirationTime; }
    bool IsRewarded() const { return _isRewarded; }
    void SetIsRewarded(bool rewarded) { _isRewarded = rewarded; }
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading) { _isLoading = loading; }
    bool IsLoaded() const { return _status == AdStatus::Loaded; }
    std::int32_t FailureCount() const { return _failureCount; }

    // The wait before the next load (5, 15, then 45 seconds); every read moves one step up the ladder.
    std::int32_t RequestDelay();

    void MarkStartShow(std::function<void()> closeCallback, std::function<void()> rewardedCallback);
    void MarkLoaded();
    void MarkLoadFailed();
    void MarkShown() { _status = AdStatus::Shown; }
    // NotLoaded, then the close callback once.
    void MarkShowFailed();
    void MarkClosed() { MarkShowFailed(); }
    // The reward callback once.
    void MarkRewarded();
    // A loaded ad only: Reset.
    void MarkExpired();
    void SetExpireTime(std::int32_t seconds) { _expirationTime = seconds; }
    void Reset();

  private:
    static constexpr std::array<std::int32_t, 3> kRequestDelays{5, 15, 45};

    AdStatus _status = AdStatus::NotLoaded;
    engine::DateTime _endWaitTime = engine::DateTime::MinValue;
    std::int32_t _expirationTime = 0;
    bool _isRewarded = false;
    bool _isLoading = false;
    std::function<void()> _rewardCallback;
    std::function<void()> _closeCallback;
    std::int32_t _failureCount = 0;
};

}  // namespace Orvanta::AdsEngine
