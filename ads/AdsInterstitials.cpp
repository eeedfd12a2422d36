/*
 * Decides whether an interstitial may be shown for a placement, runs the show and tells the caller
 * whether it was seen. A request passes consent, then the placement's conditions, then BaseShow,
 * which may wait for a popup to close before ActualShow calls the platform. The show ends in the
 * close handler, which restarts the timers those conditions read, or in a watchdog that gives up
 * when nothing has appeared. While _isInterPlayRequested is set BaseShow turns requests down, and
 * _interSeen tells a real show from a failed one.
 */
#include <utility>

#include "ads/AdsDefaultController.h"
#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Ads {

using Analytics::AnalyticsManager;
using Core::Tools::MainTimer;
using Core::Tools::NetworkConnectionChecker;

// One show under way: the caller's callback, called once, and what happened to the show.
struct AdsDefaultController::InterstitialRequest {
    std::string placement;
    std::function<void(bool)> callback;
    std::shared_ptr<IAdsInterstitialPopup> popup;
    engine::HandlerId popupHandler{};
    // Platform method to call, kept here because the show may start later, when the popup closes.
    ShowFunction show = nullptr;
    bool rewarded = false;
    // Set by the watchdog, so a close that arrives afterwards still updates state and timers but
    // gives no second answer.
    bool abandoned = false;

    void Answer(bool shown) {
        // The callback is emptied before it runs, so a nested or repeated call finds nothing to
        // call; an empty callback is accepted too.
        if (auto once = std::exchange(callback, nullptr))
            once(shown);
    }
};

namespace {

double SecondsSince(engine::DateTime time) {
    return (engine::DateTime::Now() - time).TotalSeconds();
}

// The first call passes its answer on; later calls do nothing.
std::function<void(bool)> Once(std::function<void(bool)> callback) {
    // Copies of the returned function share this one held callback, so an answer through one copy
    // silences the others.
    auto held = std::make_shared<std::function<void(bool)>>(std::move(callback));
    return [held](bool shown) {
        if (auto once = std::exchange(*held, nullptr))
            once(shown);
    };
}

}  // namespace

void AdsDefaultController::SetCustomInterstitialDelays(std::string_view placement, int delay) {
    _customInterstitialDelays.insert_or_assign(std::string(placement), delay);
}

void AdsDefaultController::SetTimerPlacementNameForCustomPlacement(std::string_view interPlacement,
                                                                   std::string_view timerPlacement) {
    _customTimersPlacements.insert_or_assign(std::string(interPlacement), std::string(timerPlacement));
}

void AdsDefaultController::SetCustomInterstitialPlaceActive(std::string_view placement, bool isActive) {
    _customInterstitialPlacementActive.insert_or_assign(std::string(placement), isActive);
}

// Replaces the whole static setup: placements missing from the new map lose both their active flag
// and their delay.
void AdsDefaultController::SetStaticInterstitialEnabled(
    bool isEnabled, std::map<std::string, int, std::less<>> placementsWithDelay) {
    _isStaticInterEnabled = isEnabled;
    _customStaticInterstitialPlacementActive.clear();
    for (const auto& [placement, delay] : placementsWithDelay)
        _customStaticInterstitialPlacementActive.emplace(placement, isEnabled);
    // Must stay after the loop, which still reads the map that is moved from here.
    _customStaticInterstitialDelays = std::move(placementsWithDelay);
}

bool AdsDefaultController::IsPlacementInterstitialActive(std::string_view placement) const {
    auto found = _customInterstitialPlacementActive.find(placement);
    // A placement nobody configured counts as active; static placements work the other way round
    // and must be listed.
    return found == _customInterstitialPlacementActive.end() || found->second;
}

int AdsDefaultController::GetPlacementDelay(std::string_view placement) const {
    auto found = _customInterstitialDelays.find(placement);
    return found == _customInterstitialDelays.end() ? _defaultInterstitialInterval : found->second;
}

bool AdsDefaultController::IsReadyToCacheInterstitial() const {
    return !_customInterCacheCondition || _customInterCacheCondition();
}

std::string AdsDefaultController::GetTimerPlacement(std::string_view placement) const {
    auto found = _customTimersPlacements.find(placement);
    return found == _customTimersPlacements.end() ? std::string(placement) : found->second;
}

// Restarts the timer a show at this placement counts against. With delays {a: 30} and a mapped to
// timer t, showing a stamps t, while showing b, which has no delay of its own, stamps the entry
// shared by such placements.
void AdsDefaultController::ChangeLastInterstitialTime(std::string_view placement) {
    const std::string_view own =
        _customInterstitialDelays.contains(placement) ? placement : std::string_view();
    _lastInterstitialTime.insert_or_assign(GetTimerPlacement(own), engine::DateTime::Now());
}

void AdsDefaultController::ChangeLastInterstitialTimeAllPlacements() {
    for (const auto& [placement, delay] : _customInterstitialDelays)
        ChangeLastInterstitialTime(placement);
    ChangeLastInterstitialTime("");
}

void AdsDefaultController::ChangeLastRewardedTime() {
    _lastRewardedTime = engine::DateTime::Now();
}

// Looks for the placement's own timer first, then the shared one. With neither, a placement with
// its own interval counts from the session start, so it must wait that interval once before its
// first show; others get MinValue, which makes the elapsed time so long that the interval has
// passed.
engine::DateTime AdsDefaultController::LastInterstitialTime(std::string_view placement,
                                                            bool hasOwnInterval) const {
    if (auto found = _lastInterstitialTime.find(GetTimerPlacement(placement));
        found != _lastInterstitialTime.end())
        return found->second;
    if (auto shared = _lastInterstitialTime.find(""); shared != _lastInterstitialTime.end())
        return shared->second;
    if (hasOwnInterval)
        return Core::Tools::SessionManager::ThisSessionStartTime().Value();
    return engine::DateTime::MinValue;
}

bool AdsDefaultController::PassesCommonInterConditions() const {
    return _isInternalInitialized && _isInterEnabled && !_adsDisableService->IsDisableAdsForTime();
}

bool AdsDefaultController::PassesDelayOnStart() const {
    // An unset start delay passes at once; otherwise the wait is counted from _requestAdsTime.
    return !_interstitialDelayOnStart || SecondsSince(_requestAdsTime) >= *_interstitialDelayOnStart;
}

bool AdsDefaultController::IsInterReadyByConditions(std::string_view placement) {
    if (!PassesCommonInterConditions() || !IsInterStartCheckPassed() ||
        !IsPlacementInterstitialActive(placement) || !PassesDelayOnStart())
        return false;
    const auto own = _customInterstitialDelays.find(placement);
    const bool hasOwnInterval = own != _customInterstitialDelays.end();
    const auto interval = static_cast<float>(hasOwnInterval ? own->second : _defaultInterstitialInterval);
    // With an interval of 90, a show 60 seconds ago blocks this one, and at exactly 90 seconds it
    // is let through.
    if (SecondsSince(LastInterstitialTime(placement, hasOwnInterval)) < interval)
        return false;
    // A zero or negative delay switches off the wait after a rewarded show.
    return _afterRewardInterDelay <= 0 || SecondsSince(_lastRewardedTime) >= _afterRewardInterDelay;
}

bool AdsDefaultController::IsStaticInterReadyByConditions(std::string_view placement) {
    if (!PassesCommonInterConditions() || !_isStaticInterEnabled || !IsInterStartCheckPassed())
        return false;
    const auto active = _customStaticInterstitialPlacementActive.find(placement);
    if (active == _customStaticInterstitialPlacementActive.end() || !active->second || !PassesDelayOnStart())
        return false;
    const auto delay = _customStaticInterstitialDelays.find(placement);
    if (delay == _customStaticInterstitialDelays.end())
        return true;
    // Passing true makes a placement without any recorded show count from the session start. With
    // a delay of 30, a last show at 10:00:00 allows the next from 10:00:30.
    return engine::DateTime::Now() >= LastInterstitialTime(placement, true).AddSeconds(delay->second);
}

bool AdsDefaultController::IsInterReadyByPlatform(std::string_view) {
    return _platform->IsInterstitialReady();
}

bool AdsDefaultController::IsInterstitialReady(std::string_view placement) {
    return IsInterReadyByConditions(placement) && IsInterReadyByPlatform(placement);
}

bool AdsDefaultController::ShowInterstitial(std::string_view placement,
                                            std::function<void(bool)> closeCallback, bool withPopup) {
    return ShowInterstitialByPaths(placement, std::move(closeCallback), withPopup, true);
}

bool AdsDefaultController::ShowStaticInterstitial(std::string_view placement,
                                                  std::function<void(bool)> closeCallback, bool withPopup) {
    return ShowInterstitialByPaths(placement, std::move(closeCallback), withPopup, false);
}

// Tries the normal path if asked to, then the static one. The static path is reached when the
// normal conditions fail, not when BaseShow refuses, because its result is returned directly. True
// means a show is under way, not that an ad was seen; that comes through the callback.
bool AdsDefaultController::ShowInterstitialByPaths(std::string_view placement,
                                                   std::function<void(bool)> closeCallback, bool withPopup,
                                                   bool normalPath) {
    auto once = Once(std::move(closeCallback));
    if (!AskConsent(once))
        return false;
    if (_isInternalInitialized) {
        SetCurrentInterstitialPlacement(placement);
        if (normalPath && IsInterReadyByConditions(placement))
            return BaseShow(placement, once, withPopup, false, &Base::IFacadePlatform::ShowInterstitial);
        if (IsStaticInterReadyByConditions(placement))
            return BaseShow(placement, once, withPopup, false,
                            &Base::IFacadePlatform::ShowStaticInterstitial);
    }
    once(false);
    return false;
}

// Takes the single show slot and starts the show, or answers false and returns false. The callback
// must not be empty, since refusals call it directly; the wrapper from Once meets that.
bool AdsDefaultController::BaseShow(std::string_view placement, std::function<void(bool)> callback,
                                    bool withPopup, bool rewarded, ShowFunction show) {
    if (_isInterPlayRequested) {
        callback(false);
        return false;
    }
    if (!IsInterReadyByPlatform(placement)) {
        // The conditions have already passed here, so this reports a chance to show that was lost,
        // split by whether the network was reachable.
        AnalyticsManager::SendInterstitialPotential(
            placement,
            NetworkConnectionChecker::IsConnectionReachable() ? AdState::not_loaded : AdState::no_internet);
        callback(false);
        return false;
    }
    AnalyticsManager::SendInterstitialPotential(placement, AdState::success);
    _isInterPlayRequested = true;
    auto request = std::make_shared<InterstitialRequest>();
    request->placement = placement;
    request->callback = std::move(callback);
    request->show = show;
    request->rewarded = rewarded;
    _interstitialRequest = request;
    if (withPopup && _beforeInterPopupShower) {
        request->popup = _beforeInterPopupShower();
        if (request->popup) {
            // The handler keeps the request alive until the popup closes. If the shower returns no
            // popup, the show starts at once below.
            request->popupHandler = request->popup->OnClosed().Add([this, request] { ActualShow(request); });
            return true;
        }
    }
    ActualShow(request);
    return true;
}

void AdsDefaultController::ActualShow(const std::shared_ptr<InterstitialRequest>& request) {
    // Without the handler's removal, another close of the same popup would start the show again.
    if (request->popup)
        request->popup->OnClosed().Remove(request->popupHandler);
    OnBeforeInterstitialShow().Invoke();
    _isHideApplicationByAds = true;
    // Cleared before the platform call, so a flag left from an earlier show can't make this one
    // count as seen.
    _interSeen = false;
    (_platform.get()->*request->show)(request->placement,
                                      [this, request] { OnInterstitialShowClosed(request); });
    MainTimer::WaitAndCall(MainTimer::WAITER_START_INTER, kInterstitialWatchdog,
                           [this, request] { OnInterstitialWatchdog(request); });
}

// A close without an impression or shown event is a display failure: the caller hears false and no timer
// restarts.
void AdsDefaultController::OnInterstitialShowClosed(const std::shared_ptr<InterstitialRequest>& request) {
    // Read before the event below, whose handlers could start another show and clear the flag.
    const bool shown = _interSeen;
    _isInterPlaying = false;
    _isInterPlayRequested = false;
    // Removed before the event is raised: a show started by a handler arms a waiter under the same
    // id, which a later removal would cancel.
    MainTimer::RemoveWaiter(MainTimer::WAITER_START_INTER);
    OnAfterInterstitialShow().Invoke();
    _isHideApplicationByAds = false;
    if (shown) {
        // A rewarded show restarts the interstitial timer just when _isRewardResetInterDelay is
        // set, but a seen one restarts the rewarded timer in either case.
        if (!request->rewarded || _isRewardResetInterDelay)
            ChangeLastInterstitialTime(request->placement);
        if (request->rewarded)
            ChangeLastRewardedTime();
    }
    // After the watchdog or a handler has let a newer show begin, the field holds that request and
    // must be kept.
    if (_interstitialRequest == request)
        _interstitialRequest.reset();
    if (!request->abandoned)
        request->Answer(shown);
}

// Frees the slot and answers false if nothing was seen in time. Once the ad has been seen, the
// answer is left to the close handler, however long the ad stays open.
void AdsDefaultController::OnInterstitialWatchdog(const std::shared_ptr<InterstitialRequest>& request) {
    if (_interSeen)
        return;
    _isInterPlayRequested = false;
    request->abandoned = true;
    request->Answer(false);
}

}  // namespace Orvanta::Ads
