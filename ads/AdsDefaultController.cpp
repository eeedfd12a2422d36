/*
 * Covers the controller's start-up, its relay of hub events and its consent calls. Control runs
 * from Inject to Start, which subscribes to the platform's hub; Initialize then readies the
 * platform and lets a waiting InternalInitialize start the networks, and the hub's OnInited opens
 * the way for ActivateAds. Hub events may arrive on another thread, so handlers set atomic flags
 * at once and queue many of the listener calls for the main thread. Placement names are shared
 * between threads under one mutex. Every subscription leaves an undo function in a list that the
 * destructor runs.
 */
#include "ads/AdsDefaultController.h"

#include <utility>

#include "ads/base/NoAdsPlatform.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Ads {
namespace {

using Analytics::AnalyticsManager;
using Core::Tools::EngineMainThreadDispatcher;

// The step may run after the caller has returned, so the relays capture event data by value, not
// by reference.
void OnMainThread(std::function<void()> step) {
    EngineMainThreadDispatcher::Instance().Enqueue(std::move(step));
}

// Subscribes the handler and returns how to take it off again.
template <class... Args, class Handler>
std::function<void()> Relay(engine::Event<Args...>& event, Handler handler) {
    auto id = event.Add(std::function<void(Args...)>(std::move(handler)));
    // The undo function holds the event by reference, so the event must still exist when it is
    // called.
    return [&event, id] { event.Remove(id); };
}

}  // namespace

AdsDefaultController::AdsDefaultController()
    : _platform(std::make_shared<Base::NoAdsPlatform>()),
      _adsDisableService(std::make_shared<Base::NoAdsDisableService>()),
      _requestAdsTime(engine::DateTime::Now()) {}

AdsDefaultController::~AdsDefaultController() {
    // The destructor body runs before the members are destroyed, so both collaborators are still
    // held while the handlers, which capture this, come off their events.
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
}

void AdsDefaultController::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto platforms = resolver.ResolveAll<Base::IFacadePlatform>();
    auto switches = resolver.ResolveAll<IAdsDisableService>();
    // With nothing registered the current collaborator is passed back in, so Inject still runs and
    // makes the start call.
    Inject(platforms.empty() ? _platform : platforms.back(),
           switches.empty() ? _adsDisableService : switches.back());
}

void AdsDefaultController::Inject(std::shared_ptr<Base::IFacadePlatform> platform,
                                  std::shared_ptr<IAdsDisableService> adsDisableService) {
    // A second injection is ignored because the undo functions already refer to the first
    // platform's hub.
    if (_started)
        return;
    _platform = std::move(platform);
    _adsDisableService = std::move(adsDisableService);
    Start();
}

void AdsDefaultController::Start() {
    _started = true;
    _platform->SetAdsController(*this);
    SubscribeToHub(_platform->Events());
}

void AdsDefaultController::SubscribeToHub(Base::Services::AdEventService& hub) {
    _unsubscribe.push_back(Relay(hub.OnInited, [this] {
        _isInternalInitialized = true;
        // If ads were requested before the networks were ready, the request is applied again now,
        // ahead of the listeners, who then find the ads already recached.
        OnMainThread([this] {
            if (_isAdsRequested)
                OnAdsChanged(true);
            _onInternalInitialize.Invoke();
        });
    }));
    // The impressions come on the raising thread: the flags and the analytics there, the event on the main
    // thread with the placement current when it runs.
    _unsubscribe.push_back(Relay(hub.OnBannerImpressionTracked, [this](const AdInfo& info) {
        AdInfo copy = info;
        AnalyticsManager::SendBannerImpressionTracked(copy);
        OnMainThread([this, copy] { OnBannerImpressionTracked().Invoke(copy); });
    }));
    _unsubscribe.push_back(Relay(hub.OnInterstitialImpressionTracked, [this](const AdInfo& info) {
        // Either an impression or a shown event marks the show as seen, so their order does not
        // matter.
        _isInterPlaying = true;
        _interSeen = true;
        AdInfo copy = info;
        AnalyticsManager::SendInterstitialImpressionTracked(copy, CurrentInterstitialPlacement());
        OnMainThread(
            [this, copy] { OnInterstitialImpressionTracked().Invoke(copy, CurrentInterstitialPlacement()); });
    }));
    _unsubscribe.push_back(Relay(hub.OnRewardedImpressionTracked, [this](const AdInfo& info) {
        _rewardSeen = true;
        AdInfo copy = info;
        AnalyticsManager::SendRewardedImpressionTracked(copy, CurrentRewardedPlacement());
        OnMainThread(
            [this, copy] { OnRewardedImpressionTracked().Invoke(copy, CurrentRewardedPlacement()); });
    }));
    // The loaded, expired and banner-shown relays call their listeners directly, on whatever
    // thread runs this handler, with no queue step of their own.
    _unsubscribe.push_back(
        Relay(hub.OnBannerLoaded, [this](const AdInfo& info) { OnBannerLoaded().Invoke(info); }));
    _unsubscribe.push_back(
        Relay(hub.OnInterstitialLoaded, [this](const AdInfo& info) { OnInterstitialLoaded().Invoke(info); }));
    _unsubscribe.push_back(
        Relay(hub.OnRewardedLoaded, [this](const AdInfo& info) { OnRewardedLoaded().Invoke(info); }));
    _unsubscribe.push_back(
        Relay(hub.OnBannerShown, [this](const AdInfo& info) { OnBannerShown().Invoke(info); }));
    _unsubscribe.push_back(Relay(hub.OnInterstitialShown, [this](const AdInfo& info) {
        _isInterPlaying = true;
        _interSeen = true;
        OnMainThread([this, info] { OnInterstitialShown().Invoke(info); });
    }));
    _unsubscribe.push_back(Relay(hub.OnRewardedShown, [this](const AdInfo& info) {
        _isRewardPlaying = true;
        _rewardSeen = true;
        OnMainThread([this, info] { OnRewardedShown().Invoke(info); });
    }));
    _unsubscribe.push_back(Relay(hub.OnInterstitialClosed, [this](const AdInfo& info) {
        // Cleared here and not in the queued step, so IsInterPlaying is already false when the
        // closed listeners run.
        _isInterPlaying = false;
        OnMainThread([this, info] { OnInterstitialClosed().Invoke(info); });
    }));
    _unsubscribe.push_back(Relay(hub.OnRewardedClosed, [this](const AdInfo& info) {
        _isRewardPlaying = false;
        OnMainThread([this, info] { OnRewardedClosed().Invoke(info); });
    }));
    // Builds a handler for one controller event. It captures that event by reference, as a member
    // of this object, and the info by value, since the hub's reference may be gone when the queue
    // runs.
    auto onMain = [](engine::Event<const AdInfo&>& event) {
        return [&event](const AdInfo& info) { OnMainThread([&event, info] { event.Invoke(info); }); };
    };
    _unsubscribe.push_back(Relay(hub.OnBannerClicked, onMain(_bannerClicked)));
    _unsubscribe.push_back(Relay(hub.OnInterstitialClicked, onMain(_interstitialClicked)));
    _unsubscribe.push_back(Relay(hub.OnRewardedClicked, onMain(_rewardedClicked)));
    auto failed = [](engine::Event<const std::string&>& event) {
        return [&event](const std::string& error) { OnMainThread([&event, error] { event.Invoke(error); }); };
    };
    _unsubscribe.push_back(Relay(hub.OnBannerLoadFailed, failed(_bannerFailed)));
    _unsubscribe.push_back(Relay(hub.OnInterstitialLoadFailed, failed(_interstitialFailed)));
    _unsubscribe.push_back(Relay(hub.OnRewardedLoadFailed, failed(_rewardedFailed)));
    _unsubscribe.push_back(Relay(hub.OnInterstitialExpired,
                                 [this](const AdInfo& info) { OnInterstitialExpired().Invoke(info); }));
    _unsubscribe.push_back(
        Relay(hub.OnRewardedExpired, [this](const AdInfo& info) { OnRewardedExpired().Invoke(info); }));
}

std::string AdsDefaultController::CurrentInterstitialPlacement() const {
    // The copy is made under the lock, so the caller can go on using it while another thread
    // changes the placement.
    std::lock_guard lock(_placementMutex);
    return _currentInterstitialPlacement;
}

std::string AdsDefaultController::CurrentRewardedPlacement() const {
    std::lock_guard lock(_placementMutex);
    return _currentRewardedPlacement;
}

void AdsDefaultController::SetCurrentInterstitialPlacement(std::string_view placement) {
    std::lock_guard lock(_placementMutex);
    _currentInterstitialPlacement = placement;
}

void AdsDefaultController::SetCurrentRewardedPlacement(std::string_view placement) {
    std::lock_guard lock(_placementMutex);
    _currentRewardedPlacement = placement;
}

engine::DateTime AdsDefaultController::DisableAdsForDateTime() {
    return Core::Tools::Extensions::PlayerPrefsExtensions::GetDateOrDefault(NO_ADS_TEMPORARY_DISABLING_KEY,
                                                                            engine::DateTime::MinValue);
}

void AdsDefaultController::SetDisableAdsForDateTime(engine::DateTime until) {
    Core::Tools::Extensions::PlayerPrefsExtensions::SetDate(NO_ADS_TEMPORARY_DISABLING_KEY, until);
}

void AdsDefaultController::Initialize() {
    if (_initStarted)
        return;
    _initStarted = true;
    _platform->Initialize();
    _platform->SetInterstitialExpirationTime(_interstitialExpireTime);
    _platform->SetRewardedExpirationTime(_rewardExpireTime);
    _unsubscribe.push_back(
        Relay(_adsDisableService->OnDisableAdsStateChanged(), [this](bool) { UpdateBanner(); }));
    // Set last, because it releases WaitAndInitializePlatform, which must not start the networks
    // before the platform has its expiry times.
    _isPreInitialized = true;
}

void AdsDefaultController::InternalInitialize() {
    WaitAndInitializePlatform().Forget();
}

engine::Task<> AdsDefaultController::WaitAndInitializePlatform() {
    if (!_isPreInitialized)
        co_await engine::WaitUntil([this] { return _isPreInitialized; });
    // This build's consent platforms name no consent region, so nothing holds the networks back.
    if (_internalInitStarted)
        co_return;
    // Checked after the wait, since several calls may have waited for the same flag: the first to
    // resume sets this and the others leave.
    _internalInitStarted = true;
    _platform->InternalInitialize();
}

void AdsDefaultController::ActivateAds() {
    // An early return leaves _isAdsStarted false, so a call made before OnInited can be repeated
    // later with effect.
    if (!_isInternalInitialized || _isAdsStarted)
        return;
    _isAdsStarted = true;
    // Tracking is always authorised on this platform, and no data processing options apply.
    _adSettings.SetAdvertiserTrackingEnabled(true);
    _adSettings.SetDataProcessingOptions({});
    OnAdsChanged(true);
}

void AdsDefaultController::OnAdsChanged(bool enabled) {
    _requestAdsTime = engine::DateTime::Now();
    _isAdsRequested = true;
    // Read before the assignment below, because the comparison at the end needs the state from
    // before this call.
    const bool wasBannerEnabled = _isBannerEnabled;
    _isInterEnabled = enabled;
    _isBannerEnabled = enabled;
    RecacheAds();
    UpdateBanner();
    // UpdateBanner has just refreshed _isBannerVisible. Enabling a banner that was enabled but is
    // hidden still raises the event; enabling one that was enabled and is visible raises nothing.
    if (!(enabled == wasBannerEnabled && enabled == _isBannerVisible))
        _onBannerEnableChange.Invoke(enabled);
}

void AdsDefaultController::RecacheAds() {
    _platform->RecacheAds();
}

void AdsDefaultController::SetConsentState(bool isGranted) {
    _platform->SetConsentState(isGranted);
}

bool AdsDefaultController::AskConsent(std::function<void(bool)> callback) const {
    // Without a gate the answer is true and the callback stays unused. With one, the gate receives
    // the callback, so it can answer the caller itself after returning false.
    return !_checkCanShowGoogleConsent || _checkCanShowGoogleConsent(std::move(callback));
}

}  // namespace Orvanta::Ads
