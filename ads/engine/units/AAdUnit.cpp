/*
 * Carries the part of an ad unit that doesn't depend on the network: whether an ad may be shown,
 * the start of a show, and the network's reports. Reports enter through the Handle methods, which
 * mark the state service and mostly raise an event for listeners. The expiration tracker shares
 * that service and returns through OnAdExpired. Initialize must run before any Handle method,
 * since those use the service and tracker unchecked.
 */
#include "ads/engine/units/AAdUnit.h"

#include "ads/IAdsController.h"
#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

using Core::Tools::EngineMainThreadDispatcher;
using Core::Tools::MainTimer;

void AAdUnit::Initialize() {
    // The service counts as started from its construction, so a repeated call keeps the present
    // states and clocks.
    if (_stateService && _stateService->InitStarted())
        return;
    _stateService = std::make_unique<AdStateService>(GetSupportedTypes());
    // The tracker holds a reference to the service, so the service is made first.
    _expirationTracker = std::make_unique<AdExpirationTracker>(*_stateService, GetPlatformName());
    _expiredHandler = _expirationTracker->OnExpired.Add([this](AdType type) { OnAdExpired(type); });
    // Comes last so that the derived unit finds the service, tracker and expiry handler in place.
    OnInitialize();
}

void AAdUnit::Dispose() {
    // A unit that was never initialized has no tracker, yet its OnDispose still runs.
    if (_expirationTracker)
        _expirationTracker->OnExpired.Remove(_expiredHandler);
    OnDispose();
}

void AAdUnit::Log(const std::string& message) const {
    if (_logger)
        _logger->Log(message);
}

void AAdUnit::OnAdExpired(AdType type) {
    // By now the tracker has reset the state, so the event carries an empty info. Other types
    // raise nothing.
    if (type == AdType::Interstitial)
        _events.RaiseInterstitialExpired(Ads::AdInfo());
    else if (type == AdType::Rewarded)
        _events.RaiseRewardedExpired(Ads::AdInfo());
}

void AAdUnit::OnSdkInitialized() {
    // Marked before the event, because a clock is refused until the service is inited and a
    // listener may load an ad straight away.
    if (_stateService)
        _stateService->MarkInitCompleted();
    _events.RaiseInited();
}

bool AAdUnit::ControllerAllows(AdType type) const {
    // Without a controller, or before it is initialized, no ad is allowed.
    if (!_adsController || !_adsController->IsInternalInitialized())
        return false;
    // Every type but Rewarded follows the interstitial switch.
    return type == AdType::Rewarded ? _adsController->IsRewardEnabled() : _adsController->IsInterEnabled();
}

bool AAdUnit::IsRewardedReady() {
    // Rewarded also needs a connection at this moment; an interstitial that is already loaded
    // doesn't.
    return ControllerAllows(AdType::Rewarded) && Core::Tools::NetworkConnectionChecker::IsConnected() &&
           _stateService && _stateService->IsLoaded(AdType::Rewarded);
}

bool AAdUnit::CanShowRewarded() {
    // Says nothing about a loaded ad: this can be true while IsRewardedReady is false.
    return ControllerAllows(AdType::Rewarded) && !IsRewardedShowing();
}

bool AAdUnit::IsInterstitialReady() {
    return ControllerAllows(AdType::Interstitial) && _stateService &&
           _stateService->IsLoaded(AdType::Interstitial);
}

bool AAdUnit::CanShowInterstitial() {
    return ControllerAllows(AdType::Interstitial) && !IsInterstitialShowing();
}

bool AAdUnit::IsRewardedShowing() const {
    return _stateService && _stateService->IsShowing(AdType::Rewarded);
}

bool AAdUnit::IsInterstitialShowing() const {
    return _stateService && _stateService->IsShowing(AdType::Interstitial);
}

bool AAdUnit::ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                std::function<void()> rewardedCallback) {
    // Kept even when the show is then refused.
    _placement = std::string(placement);
    const bool ready = IsRewardedReady();
    if (!ready) {
        // A refused show still runs the close callback, before this returns false, so a caller
        // that resumes its game there isn't left waiting. The reward callback is dropped.
        if (closeCallback)
            closeCallback();
        return false;
    }
    // Ready implies a service, and the tracker is created with it, so neither is checked again.
    // The callbacks are stored and the clock dropped before the network is asked, because a
    // failure reported during that call must find the close callback.
    _stateService->MarkStartShow(AdType::Rewarded, std::move(closeCallback), std::move(rewardedCallback));
    _expirationTracker->ShowStarted(AdType::Rewarded);
    ShowRewardedInternal();
    return true;
}

bool AAdUnit::ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) {
    _placement = std::string(placement);
    const bool ready = IsInterstitialReady();
    if (!ready) {
        if (closeCallback)
            closeCallback();
        return false;
    }
    // An interstitial has no reward, and the null also clears any earlier callback.
    _stateService->MarkStartShow(AdType::Interstitial, std::move(closeCallback), nullptr);
    _expirationTracker->ShowStarted(AdType::Interstitial);
    ShowInterstitialInternal();
    return true;
}

void AAdUnit::SetRewardedExpirationTime(int seconds) {
    // A time set before Initialize is dropped, not remembered for later.
    if (!_stateService)
        return;
    _stateService->SetExpirationTime(AdType::Rewarded, seconds);
    // An ad that is already loaded gets a fresh clock: loaded 20 seconds ago and now given 30, it
    // expires 30 seconds from this call. If none is loaded, the time waits for the next load.
    _expirationTracker->StartClock(AdType::Rewarded);
}

void AAdUnit::SetInterstitialExpirationTime(int seconds) {
    if (!_stateService)
        return;
    _stateService->SetExpirationTime(AdType::Interstitial, seconds);
    _expirationTracker->StartClock(AdType::Interstitial);
}

void AAdUnit::HandleInterstitialLoaded(const Ads::AdInfo& info) {
    // On the main thread the ad is ready before listeners hear of it. The clock is requested last:
    // if a listener shows the ad at once, the type is no longer Loaded and no clock starts.
    _stateService->MarkLoaded(AdType::Interstitial);
    _events.RaiseInterstitialLoaded(info);
    _expirationTracker->StartClock(AdType::Interstitial);
}

void AAdUnit::HandleInterstitialLoadFailed(const std::string& error) {
    _stateService->MarkLoadFailed(AdType::Interstitial);
    _events.RaiseInterstitialLoadFailed(error);
}

void AAdUnit::HandleInterstitialShown(const Ads::AdInfo& info) {
    _stateService->MarkShown(AdType::Interstitial);
    _events.RaiseInterstitialShown(info);
}

void AAdUnit::HandleInterstitialClicked(const Ads::AdInfo& info) {
    _events.RaiseInterstitialClicked(info);
}

void AAdUnit::HandleInterstitialShowFailed(const std::string& error) {
    Log("[" + GetPlatformName() + "] interstitial show failed: " + error);
    // On the main thread the close callback runs inside this mark, ahead of both events.
    _stateService->MarkShowFailed(AdType::Interstitial);
    _events.RaiseInterstitialShowFailed();
    // A failed show also counts as closed, so listeners that wait for the close go on.
    _events.RaiseInterstitialClosed(Ads::AdInfo());
}

void AAdUnit::HandleInterstitialClosed(const Ads::AdInfo& info) {
    _stateService->MarkClosed(AdType::Interstitial);
    _events.RaiseInterstitialClosed(info);
}

void AAdUnit::HandleInterstitialImpression(const Ads::AdInfo& info) {
    _events.RaiseInterstitialImpressionTracked(info);
}

void AAdUnit::HandleRewardedLoaded(const Ads::AdInfo& info) {
    _stateService->MarkLoaded(AdType::Rewarded);
    _events.RaiseRewardedLoaded(info);
    _expirationTracker->StartClock(AdType::Rewarded);
}

void AAdUnit::HandleRewardedLoadFailed(const std::string& error) {
    _stateService->MarkLoadFailed(AdType::Rewarded);
    // The derived unit decides whether this class retries. Interstitial failures get no retry
    // here.
    if (ShouldRetryRewardedLoad()) {
        std::weak_ptr<AAdUnit*> self = _self;
        // Reading the delay changes the state without queuing, so the scheduling itself moves to
        // the main thread, behind the failure mark. The weak pointer lets a retry for a destroyed
        // unit lapse.
        EngineMainThreadDispatcher::Instance().Enqueue([self] {
            if (auto unit = self.lock())
                (*unit)->ScheduleRewardedRetry();
        });
    }
    _events.RaiseRewardedLoadFailed(error);
}

void AAdUnit::ScheduleRewardedRetry() {
    // The failure was counted already and this read counts again: after a load the first failure
    // waits 15 seconds, the second 45.
    const int delay = _stateService->GetRequestDelay(AdType::Rewarded);
    std::weak_ptr<AAdUnit*> self = _self;
    // The key holds the platform name, so units of different networks don't share a timer entry.
    MainTimer::Subscribe(
        std::string(Texts::kRewardedRetryKeyPrefix) + GetPlatformName(),
        [self] {
            // The unit may go away during the wait, hence the second check. Nobody awaits the
            // load; its outcome comes back through the handlers.
            if (auto unit = self.lock())
                (*unit)->LoadRewarded().Forget();
        },
        engine::DateTime::Now().AddSeconds(delay));
}

void AAdUnit::HandleRewardedShowFailed(const std::string& error) {
    Log("[" + GetPlatformName() + "] rewarded show failed: " + error);
    _stateService->MarkShowFailed(AdType::Rewarded);
    _events.RaiseRewardedShowFailed();
    _events.RaiseRewardedClosed(Ads::AdInfo());
}

void AAdUnit::HandleRewardedShown(const Ads::AdInfo& info) {
    _stateService->MarkShown(AdType::Rewarded);
    _events.RaiseRewardedShown(info);
}

void AAdUnit::HandleRewardedClosed(const Ads::AdInfo& info) {
    // Takes only the close callback. The reward callback stays until it runs, a new show replaces
    // it or an expiry clears it, so a reward reported just after the close is still paid.
    _stateService->MarkClosed(AdType::Rewarded);
    _events.RaiseRewardedClosed(info);
}

void AAdUnit::HandleRewardedClicked(const Ads::AdInfo& info) {
    _events.RaiseRewardedClicked(info);
}

void AAdUnit::HandleRewardReceived(const Ads::AdInfo&) {
    // Runs the caller's reward callback and raises no event; the info isn't used.
    _stateService->MarkRewarded(AdType::Rewarded);
}

void AAdUnit::HandleRewardedImpression(const Ads::AdInfo& info) {
    _events.RaiseRewardedImpressionTracked(info);
}

// Bundles the handlers for a network's full-screen ad. They are matched by position: loaded, load
// failed, shown, clicked, show failed, closed, impression. Several share a signature, so a swapped
// pair would still compile. They hold a plain pointer to this unit and must not be called after it
// is gone. The reward isn't among them and has to reach HandleRewardReceived separately.
FullScreenHandlers AAdUnit::HandlersOf(AdType type) {
    if (type == AdType::Rewarded)
        return {[this](const Ads::AdInfo& info) { HandleRewardedLoaded(info); },
                [this](const std::string& error) { HandleRewardedLoadFailed(error); },
                [this](const Ads::AdInfo& info) { HandleRewardedShown(info); },
                [this](const Ads::AdInfo& info) { HandleRewardedClicked(info); },
                [this](const std::string& error) { HandleRewardedShowFailed(error); },
                [this](const Ads::AdInfo& info) { HandleRewardedClosed(info); },
                [this](const Ads::AdInfo& info) { HandleRewardedImpression(info); }};
    // Any type other than Rewarded ends up here and is handled as an interstitial.
    return {[this](const Ads::AdInfo& info) { HandleInterstitialLoaded(info); },
            [this](const std::string& error) { HandleInterstitialLoadFailed(error); },
            [this](const Ads::AdInfo& info) { HandleInterstitialShown(info); },
            [this](const Ads::AdInfo& info) { HandleInterstitialClicked(info); },
            [this](const std::string& error) { HandleInterstitialShowFailed(error); },
            [this](const Ads::AdInfo& info) { HandleInterstitialClosed(info); },
            [this](const Ads::AdInfo& info) { HandleInterstitialImpression(info); }};
}

}  // namespace Orvanta::AdsEngine
