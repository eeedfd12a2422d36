#include "ads/engine/facade/AdsPlatformFacade.h"

#include <chrono>

#include "ads/AdsRemoteInfo.h"
#include "ads/IAdsController.h"
#include "ads/crosspromo/provider/CrossPromoSdkProvider.h"
#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/data/PlayerPrefsData.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Orvanta::AdsEngine {

using Ads::AdsRemoteKey;
using Core::Tools::EngineMainThreadDispatcher;
using RemoteConfig::RemoteConfigManager;

AdsPlatformFacade::AdsPlatformFacade(UnitFactory makeMediationUnit, CrossPromoUnitFactory makeCrossPromoUnit)
    : _makeMediationUnit(std::move(makeMediationUnit)), _makeCrossPromoUnit(std::move(makeCrossPromoUnit)) {
    if (!_makeCrossPromoUnit)
        _makeCrossPromoUnit = [] {
            return std::make_shared<CrossPromoAdUnit>(std::make_shared<CrossPromo::CrossPromoSdkProvider>());
        };
}

// A pass awaiting the unit resumes when the unit cancels its loads: it finds the facade gone and stops.
AdsPlatformFacade::~AdsPlatformFacade() {
    _self.reset();
    _lifetime.Cancel();
    _crossPromo.reset();
    _mediation.reset();
}

void AdsPlatformFacade::Construct(std::shared_ptr<IGetPlatformProvider> getPlatformProvider,
                                  std::shared_ptr<IAdsLogger> adsLogger) {
    _platformProvider = std::move(getPlatformProvider);
    _logger = std::move(adsLogger);
    _userId = Analytics::AnalyticsManager::GetUserId();
    _planner.emplace(
        [](RemoteConfig::CoreModuleRemoteKey key) { return RemoteConfigManager::GetLocalString(key); });
    std::weak_ptr<AdsPlatformFacade*> self = _self;
    Analytics::AnalyticsManager::GetAttributionData(
        [self](const std::optional<Analytics::AttributionData>& data) {
            if (auto facade = self.lock())
                (*facade)->_attributionNetwork = data && !data->Network.empty()
                                                     ? data->Network
                                                     : std::string(Texts::kDefaultAttributionNetwork);
        });
}

bool AdsPlatformFacade::Inited() const {
    const auto inited = [](AAdUnit& unit) { return unit.StateService() && unit.StateService()->Inited(); };
    return _mediation && inited(*_mediation) && (!_crossPromoOn || !_crossPromo || inited(*_crossPromo));
}

void AdsPlatformFacade::CreateUnits() {
    if (!_mediation) {
        _mediation = _makeMediationUnit();
        SubscribeTo(*_mediation);
    }
    if (_crossPromoOn && !_crossPromo) {
        _crossPromo = _makeCrossPromoUnit();
        SubscribeToFullScreen(*_crossPromo);
    }
    SetAdsControllerToChildren();
}

void AdsPlatformFacade::ApplyCrossPromoSwitch() {
    const bool on = RemoteConfigManager::GetBool(AdsRemoteKey::crosspromo_on);
    if (on == _crossPromoOn)
        return;
    _crossPromoOn = on;
    if (!on) {
        _crossPromo.reset();
        return;
    }
    CreateUnits();
    _crossPromo->SetLogger(_logger);
    _crossPromo->Initialize();
}

void AdsPlatformFacade::SetAdsController(Ads::IAdsController& controller) {
    _adsController = &controller;
    CreateUnits();
}

void AdsPlatformFacade::SetAdsControllerToChildren() {
    if (!_adsController)
        return;
    if (_mediation)
        _mediation->SetAdsController(*_adsController);
    if (_crossPromo)
        _crossPromo->SetAdsController(*_adsController);
}

void AdsPlatformFacade::SetConsentState(bool isConsent) {
    if (_mediation)
        _mediation->SetConsentState(isConsent);
    if (_crossPromo)
        _crossPromo->SetConsentState(isConsent);
}

void AdsPlatformFacade::ReadSwitches() {
    _crossPromoOn = RemoteConfigManager::GetBool(AdsRemoteKey::crosspromo_on);
    _prebiddingOn = RemoteConfigManager::GetBool(AdsRemoteKey::prebinnding_on);
    _backfillOn = RemoteConfigManager::GetBool(AdsRemoteKey::backfill_on);
}

void AdsPlatformFacade::Initialize() {
    ReadSwitches();
    CreateUnits();
    if (!_mediation)
        return;
    _mediation->SetLogger(_logger);
    _mediation->Initialize();
    if (_crossPromo) {
        _crossPromo->SetLogger(_logger);
        _crossPromo->Initialize();
    }
    ApplyCrossPromoSwitch();
    _prebiddingOn = RemoteConfigManager::GetBool(AdsRemoteKey::prebinnding_on);
    _backfillOn = RemoteConfigManager::GetBool(AdsRemoteKey::backfill_on);
}

void AdsPlatformFacade::InternalInitialize() {
    if (_mediation)
        _mediation->InternalInitialize();
    if (_crossPromo)
        _crossPromo->InternalInitialize();
}

void AdsPlatformFacade::OnUnitInited() {
    if (Inited() && !_initedRaised.exchange(true))
        _events.RaiseInited();
}

void AdsPlatformFacade::SubscribeTo(AMediationAdUnit& unit) {
    SubscribeToFullScreen(unit);
    auto& hub = unit.Events();
    hub.OnBannerImpressionTracked.Add(
        [this](const Ads::AdInfo& info) { _events.RaiseBannerImpressionTracked(info); });
    hub.OnBannerLoaded.Add([this](const Ads::AdInfo& info) { _events.RaiseBannerLoaded(info); });
    hub.OnBannerLoadFailed.Add([this](const std::string& error) { _events.RaiseBannerLoadFailed(error); });
    hub.OnBannerShown.Add([this](const Ads::AdInfo& info) { _events.RaiseBannerShown(info); });
    hub.OnBannerClicked.Add([this](const Ads::AdInfo& info) { _events.RaiseBannerClicked(info); });
    hub.OnInterstitialExpired.Add([this](const Ads::AdInfo&) { StartInterstitialPass(0); });
    hub.OnRewardedExpired.Add([this](const Ads::AdInfo&) { StartRewardedPass(); });
}

void AdsPlatformFacade::SubscribeToFullScreen(AAdUnit& unit) {
    auto& hub = unit.Events();
    hub.OnInited.Add([this] { OnUnitInited(); });
    hub.OnInterstitialImpressionTracked.Add([this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialImpressionTracked(TrackImpression(info, AdType::Interstitial));
    });
    hub.OnRewardedImpressionTracked.Add([this](const Ads::AdInfo& info) {
        _events.RaiseRewardedImpressionTracked(TrackImpression(info, AdType::Rewarded));
    });
    hub.OnInterstitialLoaded.Add([this](const Ads::AdInfo& info) { _events.RaiseInterstitialLoaded(info); });
    hub.OnRewardedLoaded.Add([this](const Ads::AdInfo& info) { _events.RaiseRewardedLoaded(info); });
    hub.OnInterstitialShown.Add([this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialShown(info);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(true);
    });
    hub.OnRewardedShown.Add([this](const Ads::AdInfo& info) {
        _events.RaiseRewardedShown(info);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(true);
    });
    hub.OnInterstitialClosed.Add([this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialClosed(info);
        StartInterstitialPass(1000);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(false);
    });
    hub.OnRewardedClosed.Add([this](const Ads::AdInfo& info) {
        _events.RaiseRewardedClosed(info);
        StartRewardedPass();
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(false);
    });
    hub.OnInterstitialClicked.Add(
        [this](const Ads::AdInfo& info) { _events.RaiseInterstitialClicked(info); });
    hub.OnRewardedClicked.Add([this](const Ads::AdInfo& info) { _events.RaiseRewardedClicked(info); });
}

Ads::AdInfo AdsPlatformFacade::TrackImpression(const Ads::AdInfo& info, AdType type) {
    const bool rewarded = type == AdType::Rewarded;
    Ads::AdInfo tracked = info;
    {
        std::lock_guard lock(_planMutex);
        tracked.AddCustomAnalyticsParameters(
            (rewarded ? _rewardedPlan : _interstitialPlan).ImpressionParameters());
    }
    ++(rewarded ? _rewardedImpressions : _interstitialImpressions);
    std::weak_ptr<AdsPlatformFacade*> self = _self;
    EngineMainThreadDispatcher::Instance().Enqueue([self, tracked, rewarded] {
        auto facade = self.lock();
        if (!facade)
            return;
        if (tracked.Platform() != Texts::kCrossPromoPlatform)
            (rewarded ? (*facade)->_lastRewardedImpression : (*facade)->_lastInterstitialImpression) =
                tracked;
        if (rewarded)
            PlayerPrefsData::SetTotalRewardedVideosCount(PlayerPrefsData::TotalRewardedVideosCount() + 1);
        else
            PlayerPrefsData::SetTotalIntersCount(PlayerPrefsData::TotalIntersCount() + 1);
    });
    return tracked;
}

// --- Readiness and shows ---

bool AdsPlatformFacade::IsRewardedReady() {
    return (_mediation && _mediation->IsRewardedReady()) ||
           (_crossPromoOn && _crossPromo && _crossPromo->IsRewardedReady());
}

bool AdsPlatformFacade::IsInterstitialReady() {
    return (_mediation && _mediation->IsInterstitialReady()) ||
           (_crossPromoOn && _crossPromo && _crossPromo->IsInterstitialReady());
}

void AdsPlatformFacade::SetRewardedExpirationTime(int time) {
    if (_mediation)
        _mediation->SetRewardedExpirationTime(time);
    if (_crossPromo)
        _crossPromo->SetRewardedExpirationTime(time);
}

void AdsPlatformFacade::SetInterstitialExpirationTime(int time) {
    if (_mediation)
        _mediation->SetInterstitialExpirationTime(time);
    if (_crossPromo)
        _crossPromo->SetInterstitialExpirationTime(time);
}

bool AdsPlatformFacade::ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                          std::function<void()> rewardCallback) {
    // Cross-promotion comes last for rewarded ads.
    AAdUnit* unit = nullptr;
    if (_mediation && _mediation->IsRewardedReady())
        unit = _mediation.get();
    else if (_crossPromoOn && _crossPromo && _crossPromo->IsRewardedReady())
        unit = _crossPromo.get();
    if (!unit)
        return false;
    return unit->ShowRewardedVideo(placement, std::move(closeCallback), std::move(rewardCallback));
}

bool AdsPlatformFacade::ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) {
    // Cross-promotion comes first for interstitials.
    AAdUnit* unit = nullptr;
    if (_crossPromoOn && _crossPromo && _crossPromo->IsInterstitialReady())
        unit = _crossPromo.get();
    else if (_mediation && _mediation->IsInterstitialReady())
        unit = _mediation.get();
    if (!unit)
        return false;
    return unit->ShowInterstitial(placement, std::move(closeCallback));
}

// The static interstitial is the backfill unit's, which joins with cross-promotion.
bool AdsPlatformFacade::ShowStaticInterstitial(std::string_view, std::function<void()>) {
    return false;
}

double AdsPlatformFacade::GetInterstitialMaxPriceRevenue() {
    return _mediation ? _mediation->GetInterstitialMaxPriceRevenue() : 0;
}

double AdsPlatformFacade::GetRewardedMaxPriceRevenue() {
    return _mediation ? _mediation->GetRewardedMaxPriceRevenue() : 0;
}

void AdsPlatformFacade::ShowBanner() {
    if (_mediation)
        _mediation->ShowBanner();
}

void AdsPlatformFacade::HideBanner() {
    if (_mediation)
        _mediation->HideBanner();
}

void AdsPlatformFacade::SetBannerBackground(Ads::OrvantaAdsColor color) {
    if (_mediation)
        _mediation->SetBannerBackground(color);
}

float AdsPlatformFacade::GetBannerHeight() {
    return _mediation ? _mediation->GetBannerHeight() : 0;
}

// --- Load passes ---

void AdsPlatformFacade::RecacheAds() {
    if (!_adsController || !_adsController->IsInternalInitialized() || !_mediation)
        return;
    _mediation->LoadBanner();
    StartInterstitialPass(0);
    StartRewardedPass();
}

bool AdsPlatformFacade::AnyShowing(AdType type) const {
    const auto showing = [type](const AAdUnit& unit) {
        return type == AdType::Rewarded ? unit.IsRewardedShowing() : unit.IsInterstitialShowing();
    };
    return (_mediation && showing(*_mediation)) || (_crossPromoOn && _crossPromo && showing(*_crossPromo));
}

void AdsPlatformFacade::StartInterstitialPass(int delayMilliseconds) {
    InterstitialPass(delayMilliseconds, _lifetime.Token()).Forget();
}

void AdsPlatformFacade::StartRewardedPass() {
    RewardedPass(_lifetime.Token()).Forget();
}

engine::Task<AdUnitRequestPlan> AdsPlatformFacade::Replan(AdType type, const Ads::AdInfo& current,
                                                          engine::CancellationToken token) {
    const bool rewarded = type == AdType::Rewarded;
    PlanRequest request;
    request.Endpoint = _planEndpoint;
    request.UserId = _userId;
    request.Type = type;
    request.LastImpression = rewarded ? _lastRewardedImpression : _lastInterstitialImpression;
    request.CurrentAd = current;
    request.ImpressionsThisRun = rewarded ? _rewardedImpressions.load() : _interstitialImpressions.load();
    request.TotalImpressions =
        rewarded ? PlayerPrefsData::TotalRewardedVideosCount() : PlayerPrefsData::TotalIntersCount();
    request.AttributionNetwork = _attributionNetwork.value_or("");
    {
        std::lock_guard lock(_planMutex);
        request.PreviousPlan = rewarded ? _rewardedPlan : _interstitialPlan;
    }
    const AdUnitRequestPlan previous = request.PreviousPlan;
    try {
        co_return co_await _planner->Plan(std::move(request), *_platformProvider);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        if (token.IsCancellationRequested())
            throw engine::OperationCanceledException();
        if (_logger)
            _logger->Log(std::string("[Ads engine] Planning failed; the plan in use stays: ") + error.what());
        engine::Log::Warning(std::string("[Ads engine] Planning failed; the plan in use stays: ") +
                             error.what());
    }
    co_return previous;
}

engine::Task<> AdsPlatformFacade::InterstitialPass(int delayMilliseconds, engine::CancellationToken token) {
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    co_await engine::Delay(std::chrono::milliseconds(delayMilliseconds), token);
    if (_interstitialLoading || AnyShowing(AdType::Interstitial) || !_mediation)
        co_return;
    _interstitialLoading = true;
    std::exception_ptr failure;
    try {
        if (_mediation->CanShowInterstitial())
            co_await _mediation->LoadInterstitial();
        if (!self.expired() && _prebiddingOn && _planner && _platformProvider) {
            if (const Ads::AdInfo* current = _mediation->GetInterstitialAdInfo()) {
                AdUnitRequestPlan plan = co_await Replan(AdType::Interstitial, *current, token);
                std::lock_guard lock(_planMutex);
                _interstitialPlan = std::move(plan);
            }
            // The plan's requests go to the pre-bidding units, which join with cross-promotion.
        }
        if (!self.expired() && _crossPromoOn && _crossPromo && !_crossPromo->IsInterstitialReady())
            co_await _crossPromo->LoadInterstitial(GetInterstitialMaxPriceRevenue());
    } catch (...) {
        failure = std::current_exception();
    }
    if (self.expired())
        co_return;
    _interstitialLoading = false;
    if (failure)
        std::rethrow_exception(failure);
}

engine::Task<> AdsPlatformFacade::RewardedPass(engine::CancellationToken token) {
    if (_rewardedLoading || AnyShowing(AdType::Rewarded) || !_mediation)
        co_return;
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    _rewardedLoading = true;
    std::exception_ptr failure;
    try {
        if (!_mediation->IsRewardedReady() && _mediation->CanShowRewarded())
            co_await _mediation->LoadRewarded();
        if (!self.expired() && _prebiddingOn && _planner && _platformProvider) {
            if (const Ads::AdInfo* current = _mediation->GetRewardedAdInfo()) {
                AdUnitRequestPlan plan = co_await Replan(AdType::Rewarded, *current, token);
                std::lock_guard lock(_planMutex);
                _rewardedPlan = std::move(plan);
            }
        }
        if (!self.expired() && _crossPromoOn && _crossPromo)
            co_await _crossPromo->LoadRewarded();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self.expired())
        co_return;
    _rewardedLoading = false;
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace Orvanta::AdsEngine
