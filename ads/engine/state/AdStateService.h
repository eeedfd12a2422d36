#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "ads/engine/state/AdState.h"
#include "platform/analytics/IAdInfo.h"

namespace Orvanta::AdsEngine {

using Ads::AdType;

// The states of the ad types one unit serves. The marking operations may come from a network's thread: each
// is handed to the main thread (done at once there), so the states and the callbacks they run belong to the
// main thread, as do the reads. A type the unit does not serve is ignored.
class AdStateService {
  public:
    explicit AdStateService(const std::vector<AdType>& supportedTypes);

    AdState* GetState(AdType type);
    bool IsLoaded(AdType type) const;
    // Shown or Showing.
    bool IsShowing(AdType type) const;
    bool IsLoading(AdType type) const;
    void SetLoading(AdType type, bool loading);

    void MarkStartShow(AdType type, std::function<void()> closeCallback,
                       std::function<void()> rewardedCallback);
    void MarkLoaded(AdType type);
    void MarkLoadFailed(AdType type);
    void MarkShown(AdType type);
    void MarkShowFailed(AdType type);
    void MarkClosed(AdType type);
    void MarkRewarded(AdType type);
    void MarkExpired(AdType type);

    void SetExpirationTime(AdType type, std::int32_t seconds);
    // 0 for a type not served.
    std::int32_t GetExpirationTime(AdType type) const;
    // The type's next request delay; 10 for a type not served.
    std::int32_t GetRequestDelay(AdType type);

    void MarkInitCompleted() { _inited = true; }
    bool Inited() const { return _inited; }
    void SetInited(bool inited) { _inited = inited; }
    bool InitStarted() const { return _initStarted; }
    void SetInitStarted(bool started) { _initStarted = started; }

  private:
    // Runs the change on the main thread when the type is served.
    void Change(AdType type, std::function<void(AdState&)> change);
    const AdState* Find(AdType type) const;

    std::map<AdType, AdState> _states;
    std::atomic<bool> _inited = false;
    std::atomic<bool> _initStarted = false;
};

}  // namespace Orvanta::AdsEngine
