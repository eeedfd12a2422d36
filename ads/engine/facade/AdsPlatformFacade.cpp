/*
 * Joins mediation, pre-bidding, backfill and cross-promotion units behind one set of ad calls and
 * events. Remote switches decide which optional units exist, and SubscribeTo passes a unit's
 * events on and lets closed ads start a load pass. A pass loads mediation first, has the planner
 * revise the pre-bid requests from that ad, then loads pre-bid, backfill and cross-promotion
 * units; shows pick a ready unit through ChooseUnit. Passes and queued callbacks can outlive the
 * facade, so they hold a weak reference to _self and test it. The plans are read and replaced
 * under _planMutex.
 */
#include "ads/engine/facade/AdsPlatformFacade.h"

#include <algorithm>
#include <chrono>

#include "ads/AdsRemoteInfo.h"
#include "ads/IAdsController.h"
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

AdsPlatformFacade::AdsPlatformFacade(AdUnitFactories factories) : _factories(std::move(factories)) {}

// A pass awaiting the unit resumes when the unit cancels its loads: it finds the facade gone and stops.
AdsPlatformFacade::~AdsPlatformFacade() {
    // Must come before Cancel() and the unit resets, since either may resume a pass at once; with
    // _self still set, that pass would carry on into units being torn down.
    _self.reset();
    _lifetime.Cancel();
    _crossPromo.reset();
    _mediation.reset();
    _prebidUnits.clear();
    _backfillUnits.clear();
    _staticInterstitialUnit.reset();
}

void AdsPlatformFacade::Construct(std::shared_ptr<IGetPlatformProvider> getPlatformProvider,
                                  std::shared_ptr<IAdsLogger> adsLogger) {
    _platformProvider = std::move(getPlatformProvider);
    _logger = std::move(adsLogger);
    _userId = Analytics::AnalyticsManager::GetUserId();
    _planner.emplace(
        [](RemoteConfig::CoreModuleRemoteKey key) { return RemoteConfigManager::GetLocalString(key); });
    // The attribution answer may come after the facade is gone; the weak reference turns it into a
    // no-op, where a captured this would dangle.
    std::weak_ptr<AdsPlatformFacade*> self = _self;
    Analytics::AnalyticsManager::GetAttributionData(
        [self](const std::optional<Analytics::AttributionData>& data) {
            // No data and an empty network name both give the default network; while the optional
            // is unset, Replan sends an empty string.
            if (auto facade = self.lock())
                (*facade)->_attributionNetwork = data && !data->Network.empty()
                                                     ? data->Network
                                                     : std::string(Texts::kDefaultAttributionNetwork);
        });
}

namespace {

bool UnitInited(AAdUnit& unit) {
    return unit.StateService() && unit.StateService()->Inited();
}

template <class Unit>
bool AllInited(bool on, const std::vector<std::shared_ptr<Unit>>& units) {
    // A group that is switched off, or on but empty, passes, as all_of is true for no elements;
    // neither can hold back Inited().
    return !on || std::all_of(units.begin(), units.end(), [](const auto& unit) { return UnitInited(*unit); });
}

template <class Unit>
bool HasPlatform(const std::vector<std::shared_ptr<Unit>>& units, std::string_view platform) {
    return std::any_of(units.begin(), units.end(),
                       [platform](const auto& unit) { return unit->GetPlatformName() == platform; });
}

}  // namespace

// Mediation is required, while the other groups count only when their switch is on.
bool AdsPlatformFacade::Inited() const {
    return _mediation && UnitInited(*_mediation) && AllInited(_prebiddingOn, _prebidUnits) &&
           AllInited(_backfillOn, _backfillUnits) &&
           (!_crossPromoOn || !_crossPromo || UnitInited(*_crossPromo));
}

std::vector<AAdUnit*> AdsPlatformFacade::ActiveUnits() const {
    // The pointers own nothing and may dangle once a switch drops a unit, so callers use the list
    // at once and do not store it.
    std::vector<AAdUnit*> units;
    if (_mediation)
        units.push_back(_mediation.get());
    if (_backfillOn)
        for (const auto& unit : _backfillUnits)
            units.push_back(unit.get());
    if (_prebiddingOn)
        for (const auto& unit : _prebidUnits)
            units.push_back(unit.get());
    if (_crossPromoOn && _crossPromo)
        units.push_back(_crossPromo.get());
    return units;
}

bool AdsPlatformFacade::CreateCrossPromoUnit() {
    if (!_crossPromoOn || !_factories.CrossPromo || _crossPromo)
        return false;
    _crossPromo = _factories.CrossPromo();
    SubscribeTo(*_crossPromo, false);
    return true;
}

bool AdsPlatformFacade::CreatePrebidUnit() {
    if (!_prebiddingOn || !_factories.Prebid || HasPlatform(_prebidUnits, Texts::kAdmobPrebidPlatform))
        return false;
    auto unit = _factories.Prebid();
    _prebidUnits.push_back(unit);
    SubscribeTo(*unit, false);
    return true;
}

bool AdsPlatformFacade::CreateBackfillUnit() {
    if (!_backfillOn || !_factories.Backfill || HasPlatform(_backfillUnits, Texts::kAdmobBackfillPlatform))
        return false;
    // The static interstitial's unit, kept while backfill was off, comes back rather than a second one.
    auto unit = _staticInterstitialUnit ? _staticInterstitialUnit : _factories.Backfill();
    _staticInterstitialUnit = unit;
    _backfillUnits.push_back(unit);
    SubscribeTo(*unit, false);
    return true;
}

// Runs from both SetAdsController and Initialize, in either order. Each creation step skips a unit
// that exists, so a repeat call adds what the current switches allow and hands the controller to
// the active set again.
void AdsPlatformFacade::CreateUnits() {
    if (!_mediation && _factories.Mediation) {
        _mediation = _factories.Mediation();
        SubscribeTo(*_mediation, true);
    }
    CreateCrossPromoUnit();
    CreatePrebidUnit();
    CreateBackfillUnit();
    SetAdsControllerToChildren();
}

void AdsPlatformFacade::SetAdsController(Ads::IAdsController& controller) {
    _adsController = &controller;
    CreateUnits();
}

void AdsPlatformFacade::SetAdsControllerToChildren() {
    if (!_adsController)
        return;
    for (AAdUnit* unit : ActiveUnits())
        unit->SetAdsController(*_adsController);
}

void AdsPlatformFacade::SetConsentState(bool isConsent) {
    for (AAdUnit* unit : ActiveUnits())
        unit->SetConsentState(isConsent);
}

void AdsPlatformFacade::ReadSwitches() {
    _crossPromoOn = RemoteConfigManager::GetBool(AdsRemoteKey::crosspromo_on);
    _prebiddingOn = RemoteConfigManager::GetBool(AdsRemoteKey::prebinnding_on);
    _backfillOn = RemoteConfigManager::GetBool(AdsRemoteKey::backfill_on);
}

void AdsPlatformFacade::StartUnit(AAdUnit& unit) {
    unit.SetLogger(_logger);
    if (_adsController)
        unit.SetAdsController(*_adsController);
    unit.Initialize();
}

void AdsPlatformFacade::Initialize() {
    // Switches come before CreateUnits, which builds the optional units by them.
    ReadSwitches();
    CreateUnits();
    for (AAdUnit* unit : ActiveUnits()) {
        unit->SetLogger(_logger);
        unit->Initialize();
    }
    // Reads the switches a second time, so a value that changed while the units were being set up
    // is applied as well.
    ReconcileSwitches();
}

// Compares each remote switch with the value in use and acts just on a difference. Turning one on
// creates and starts its unit; turning one off removes the handlers and then drops the unit from
// use. The stored switch is updated first because the create methods return early while it is off.
void AdsPlatformFacade::ReconcileSwitches() {
    if (const bool on = RemoteConfigManager::GetBool(AdsRemoteKey::crosspromo_on); on != _crossPromoOn) {
        _crossPromoOn = on;
        if (on && CreateCrossPromoUnit()) {
            StartUnit(*_crossPromo);
        } else if (!on && _crossPromo) {
            // Handlers go before the unit: the removers hold references into its event hub, which
            // the reset may destroy.
            UnsubscribeFrom(*_crossPromo);
            _crossPromo.reset();
        }
    }
    if (const bool on = RemoteConfigManager::GetBool(AdsRemoteKey::prebinnding_on); on != _prebiddingOn) {
        _prebiddingOn = on;
        if (on && CreatePrebidUnit()) {
            StartUnit(*_prebidUnits.back());
        } else if (!on && !_prebidUnits.empty()) {
            UnsubscribeFrom(*_prebidUnits.front());
            _prebidUnits.clear();
        }
    }
    if (const bool on = RemoteConfigManager::GetBool(AdsRemoteKey::backfill_on); on != _backfillOn) {
        _backfillOn = on;
        if (on && CreateBackfillUnit()) {
            StartUnit(*_backfillUnits.back());
        } else if (!on && !_backfillUnits.empty()) {
            UnsubscribeFrom(*_backfillUnits.front());
            _backfillUnits.clear();
        }
    }
}

void AdsPlatformFacade::InternalInitialize() {
    for (AAdUnit* unit : ActiveUnits())
        unit->InternalInitialize();
}

// Runs on each unit's report, yet the event goes out once. If mediation and one backfill unit
// finish one after the other, the first report finds Inited() false and the second raises the
// event; exchange(true) then returns true to later reports and keeps them silent.
void AdsPlatformFacade::OnUnitInited() {
    if (Inited() && !_initedRaised.exchange(true))
        _events.RaiseInited();
}

// The unit's address is the key, so this must run while the unit is alive; later the removers
// would reach into a freed hub. An unknown unit is ignored.
void AdsPlatformFacade::UnsubscribeFrom(AAdUnit& unit) {
    auto found = _subscriptions.find(&unit);
    if (found == _subscriptions.end())
        return;
    for (auto& remove : found->second)
        remove();
    _subscriptions.erase(found);
}

// Forwards the unit's events to the facade's own hub and records a remover for each handler, so
// UnsubscribeFrom can undo them together. A second call without that step in between would raise
// each event twice.
void AdsPlatformFacade::SubscribeTo(AAdUnit& unit, bool mediation) {
    auto& hub = unit.Events();
    auto& removers = _subscriptions[&unit];
    auto add = [&removers](auto& event, auto handler) {
        const engine::HandlerId id = event.Add(std::move(handler));
        removers.push_back([&event, id] { event.Remove(id); });
    };
    add(hub.OnInited, [this] { OnUnitInited(); });
    add(hub.OnInterstitialImpressionTracked, [this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialImpressionTracked(TrackImpression(info, AdType::Interstitial));
    });
    add(hub.OnRewardedImpressionTracked, [this](const Ads::AdInfo& info) {
        _events.RaiseRewardedImpressionTracked(TrackImpression(info, AdType::Rewarded));
    });
    add(hub.OnInterstitialLoaded, [this](const Ads::AdInfo& info) { _events.RaiseInterstitialLoaded(info); });
    add(hub.OnRewardedLoaded, [this](const Ads::AdInfo& info) { _events.RaiseRewardedLoaded(info); });
    add(hub.OnInterstitialShown, [this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialShown(info);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(true);
    });
    add(hub.OnRewardedShown, [this](const Ads::AdInfo& info) {
        _events.RaiseRewardedShown(info);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(true);
    });
    add(hub.OnInterstitialClosed, [this](const Ads::AdInfo& info) {
        _events.RaiseInterstitialClosed(info);
        StartInterstitialPass(1000);
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(false);
    });
    add(hub.OnRewardedClosed, [this](const Ads::AdInfo& info) {
        _events.RaiseRewardedClosed(info);
        StartRewardedPass();
        if (_adsController)
            _adsController->SetBannerHiddenCauseFullScreenAds(false);
    });
    add(hub.OnInterstitialClicked,
        [this](const Ads::AdInfo& info) { _events.RaiseInterstitialClicked(info); });
    add(hub.OnRewardedClicked, [this](const Ads::AdInfo& info) { _events.RaiseRewardedClicked(info); });
    // Units other than mediation stop here: their banner and expiry events are not forwarded, and
    // an expired ad of theirs starts no pass from here.
    if (!mediation)
        return;
    add(hub.OnBannerImpressionTracked,
        [this](const Ads::AdInfo& info) { _events.RaiseBannerImpressionTracked(info); });
    add(hub.OnBannerLoaded, [this](const Ads::AdInfo& info) { _events.RaiseBannerLoaded(info); });
    add(hub.OnBannerLoadFailed, [this](const std::string& error) { _events.RaiseBannerLoadFailed(error); });
    add(hub.OnBannerShown, [this](const Ads::AdInfo& info) { _events.RaiseBannerShown(info); });
    add(hub.OnBannerClicked, [this](const Ads::AdInfo& info) { _events.RaiseBannerClicked(info); });
    add(hub.OnInterstitialExpired, [this](const Ads::AdInfo&) { StartInterstitialPass(0); });
    add(hub.OnRewardedExpired, [this](const Ads::AdInfo&) { StartRewardedPass(); });
}

// Works on a copy, so the caller's AdInfo stays as it was. The run counter rises at once, while
// the stored totals and the last impression follow on the main thread; a reader right after this
// call may see the new run count with the old total.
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
        // Cross-promotion impressions still raise the totals but do not become the last impression
        // that Replan hands to the planner.
        if (tracked.Platform() != Texts::kCrossPromoPlatform)
            (rewarded ? (*facade)->_lastRewardedImpression : (*facade)->_lastInterstitialImpression) =
                tracked;
        // Read, add and write are separate steps; running them as main-thread tasks, one after
        // another, keeps two impressions from both turning 7 into 8.
        if (rewarded)
            PlayerPrefsData::SetTotalRewardedVideosCount(PlayerPrefsData::TotalRewardedVideosCount() + 1);
        else
            PlayerPrefsData::SetTotalIntersCount(PlayerPrefsData::TotalIntersCount() + 1);
    });
    return tracked;
}

// --- Readiness and shows ---

namespace {

bool Ready(AAdUnit& unit, AdType type) {
    return type == AdType::Rewarded ? unit.IsRewardedReady() : unit.IsInterstitialReady();
}

template <class Unit>
AAdUnit* FirstReady(bool on, const std::vector<std::shared_ptr<Unit>>& units, AdType type) {
    if (!on)
        return nullptr;
    for (const auto& unit : units)
        if (Ready(*unit, type))
            return unit.get();
    return nullptr;
}

template <class Unit>
double HighestRevenue(const std::vector<std::shared_ptr<Unit>>& units, AdType type) {
    double highest = 0;
    for (const auto& unit : units)
        highest = std::max(highest, type == AdType::Rewarded ? unit->GetRewardedMaxPriceRevenue()
                                                             : unit->GetInterstitialMaxPriceRevenue());
    return highest;
}

}  // namespace

// Pre-bidding, mediation, then backfill: the first ready unit; cross-promotion comes first for interstitials
// and last for rewarded ads.
AAdUnit* AdsPlatformFacade::ChooseUnit(AdType type) const {
    // Taken once because it decides at both ends: with cross-promotion and mediation both ready,
    // an interstitial goes to cross-promotion, a rewarded ad to mediation if no pre-bid unit is
    // ready.
    const bool crossPromoReady = _crossPromoOn && _crossPromo && Ready(*_crossPromo, type);
    if (type == AdType::Interstitial && crossPromoReady)
        return _crossPromo.get();
    if (AAdUnit* unit = FirstReady(_prebiddingOn, _prebidUnits, type))
        return unit;
    if (_mediation && Ready(*_mediation, type))
        return _mediation.get();
    if (AAdUnit* unit = FirstReady(_backfillOn, _backfillUnits, type))
        return unit;
    return crossPromoReady ? _crossPromo.get() : nullptr;
}

bool AdsPlatformFacade::IsRewardedReady() {
    return ChooseUnit(AdType::Rewarded) != nullptr;
}

bool AdsPlatformFacade::IsInterstitialReady() {
    return ChooseUnit(AdType::Interstitial) != nullptr;
}

void AdsPlatformFacade::SetRewardedExpirationTime(int time) {
    for (AAdUnit* unit : ActiveUnits())
        unit->SetRewardedExpirationTime(time);
}

void AdsPlatformFacade::SetInterstitialExpirationTime(int time) {
    for (AAdUnit* unit : ActiveUnits())
        unit->SetInterstitialExpirationTime(time);
}

bool AdsPlatformFacade::ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                          std::function<void()> rewardCallback) {
    // Chosen anew at the show, as an earlier IsRewardedReady answer may no longer hold. Without a
    // ready unit the result is false and neither callback runs.
    AAdUnit* unit = ChooseUnit(AdType::Rewarded);
    if (!unit)
        return false;
    return unit->ShowRewardedVideo(placement, std::move(closeCallback), std::move(rewardCallback));
}

// Units of other types fail the cast and are ignored, so callers may pass whatever ChooseUnit
// returned. The reported price is mediation's current one, or 0 without mediation.
void AdsPlatformFacade::ReportBackfillShow(AAdUnit& unit) {
    if (auto* backfill = dynamic_cast<AdmobBackfillAdUnit*>(&unit))
        backfill->ReportBackfillShow(_mediation ? _mediation->GetInterstitialMaxPriceRevenue() : 0);
}

bool AdsPlatformFacade::ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) {
    AAdUnit* unit = ChooseUnit(AdType::Interstitial);
    if (!unit)
        return false;
    if (_backfillOn)
        ReportBackfillShow(*unit);
    return unit->ShowInterstitial(placement, std::move(closeCallback));
}

// Goes straight to the kept backfill unit and bypasses ChooseUnit, so a ready ad from another
// source does not take its place. The switch is tested here because the pointer outlives a
// switch-off.
bool AdsPlatformFacade::ShowStaticInterstitial(std::string_view placement,
                                               std::function<void()> closeCallback) {
    if (!_backfillOn || !_staticInterstitialUnit || !_staticInterstitialUnit->IsInterstitialReady())
        return false;
    ReportBackfillShow(*_staticInterstitialUnit);
    return _staticInterstitialUnit->ShowInterstitial(placement, std::move(closeCallback));
}

// Covers pre-bid, backfill and mediation but not cross-promotion, whose interstitial load takes
// this value as its input; with no units it is 0.
double AdsPlatformFacade::GetInterstitialMaxPriceRevenue() {
    return std::max({HighestRevenue(_prebidUnits, AdType::Interstitial),
                     HighestRevenue(_backfillUnits, AdType::Interstitial),
                     _mediation ? _mediation->GetInterstitialMaxPriceRevenue() : 0});
}

double AdsPlatformFacade::GetRewardedMaxPriceRevenue() {
    return std::max({HighestRevenue(_prebidUnits, AdType::Rewarded),
                     HighestRevenue(_backfillUnits, AdType::Rewarded),
                     _mediation ? _mediation->GetRewardedMaxPriceRevenue() : 0});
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
    const bool rewarded = type == AdType::Rewarded;
    for (AAdUnit* unit : ActiveUnits())
        if (rewarded ? unit->IsRewardedShowing() : unit->IsInterstitialShowing())
            return true;
    return false;
}

void AdsPlatformFacade::StartInterstitialPass(int delayMilliseconds) {
    InterstitialPass(delayMilliseconds, _lifetime.Token()).Forget();
}

void AdsPlatformFacade::StartRewardedPass() {
    RewardedPass(_lifetime.Token()).Forget();
}

// Collects the run's count, the stored total, the last impression and the mediation ad into one
// request and awaits the planner. A planning failure is logged and answered with the previous
// plan, so the calling pass goes on to load; a cancellation is thrown on to end its loads.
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
        // Copied under the lock, which is released before the await below so that TrackImpression
        // is not blocked for the length of the planning.
        request.PreviousPlan = rewarded ? _rewardedPlan : _interstitialPlan;
    }
    const AdUnitRequestPlan previous = request.PreviousPlan;
    try {
        co_return co_await _planner->Plan(std::move(request), *_platformProvider);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // The destructor cancels this token, so a failure that arrives after it becomes a
        // cancellation before _logger, a member of the dead facade, is touched.
        if (token.IsCancellationRequested())
            throw engine::OperationCanceledException();
        if (_logger)
            _logger->Log(std::string("[Ads engine] Planning failed; the plan in use stays: ") + error.what());
        engine::Log::Warning(std::string("[Ads engine] Planning failed; the plan in use stays: ") +
                             error.what());
    }
    co_return previous;
}

std::vector<AdUnitRequest> AdsPlatformFacade::PlanRequests(AdType type) const {
    std::lock_guard lock(_planMutex);
    return (type == AdType::Rewarded ? _rewardedPlan : _interstitialPlan).Requests;
}

engine::Task<> AdsPlatformFacade::LoadPrebidUnits(AdType type, std::vector<AdUnitRequest> requests) {
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    for (const AdUnitRequest& request : requests) {
        if (self.expired())
            co_return;
        auto found = std::find_if(_prebidUnits.begin(), _prebidUnits.end(), [&request](const auto& unit) {
            return unit->GetPlatformName() == request.PlatformName();
        });
        // A request for a platform without a unit is skipped, as is one whose unit is ready. Two
        // requests for one platform thus act as a chain: the second is sent just when the first
        // left no ad.
        if (found == _prebidUnits.end() || Ready(**found, type))
            continue;
        // Holds the unit through the await, as a switch turned off meanwhile clears _prebidUnits.
        const std::shared_ptr<APrebidAdUnit> unit = *found;
        if (type == AdType::Rewarded)
            co_await unit->LoadRewarded(request);
        else
            co_await unit->LoadInterstitial(request);
    }
}

engine::Task<> AdsPlatformFacade::LoadBackfillUnits(AdType type) {
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    // The expiry test stands first because the other conditions read members. Switch and size are
    // read again on each round, since either can change during an await, and an index stays usable
    // where an iterator might not.
    for (size_t index = 0; !self.expired() && _backfillOn && index < _backfillUnits.size(); ++index) {
        const std::shared_ptr<AdmobBackfillAdUnit> unit = _backfillUnits[index];
        if (Ready(*unit, type))
            continue;
        if (type == AdType::Rewarded)
            co_await unit->LoadRewarded();
        else
            co_await unit->LoadInterstitial();
    }
}

engine::Task<> AdsPlatformFacade::InterstitialPass(int delayMilliseconds, engine::CancellationToken token) {
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    // The wait comes before the checks, so they judge the state when loading would start. Two
    // closes 200 ms apart give two passes; if the first is still loading when the second wakes,
    // the second ends.
    co_await engine::Delay(std::chrono::milliseconds(delayMilliseconds), token);
    if (_interstitialLoading || AnyShowing(AdType::Interstitial) || !_mediation)
        co_return;
    // No await lies between the check and this line, so passes on one thread cannot both get
    // through.
    _interstitialLoading = true;
    // An error is kept instead of leaving at once, because the loading flag must be cleared first.
    std::exception_ptr failure;
    try {
        if (_mediation->CanShowInterstitial())
            co_await _mediation->LoadInterstitial();
        if (!self.expired() && _prebiddingOn && _planner && _platformProvider) {
            // The planner takes mediation's ad as its input; without one the last plan stays in
            // force and its requests are used again.
            if (const Ads::AdInfo* current = _mediation->GetInterstitialAdInfo()) {
                AdUnitRequestPlan plan = co_await Replan(AdType::Interstitial, *current, token);
                std::lock_guard lock(_planMutex);
                _interstitialPlan = std::move(plan);
            }
        }
        if (!self.expired() && _prebiddingOn) {
            std::vector<AdUnitRequest> requests = PlanRequests(AdType::Interstitial);
            // Lower numbers go first and equal ones keep the plan's order: priorities 2, 1, 1
            // become 1, 1, 2. LoadPrebidUnits follows this order as it stands.
            std::stable_sort(
                requests.begin(), requests.end(),
                [](const AdUnitRequest& a, const AdUnitRequest& b) { return a.Priority < b.Priority; });
            co_await LoadPrebidUnits(AdType::Interstitial, std::move(requests));
        }
        if (!self.expired())
            co_await LoadBackfillUnits(AdType::Interstitial);
        // Runs last so that the price passed on reflects what the other sources have just loaded.
        if (!self.expired() && _crossPromoOn && _crossPromo && !_crossPromo->IsInterstitialReady())
            co_await _crossPromo->LoadInterstitial(GetInterstitialMaxPriceRevenue());
    } catch (...) {
        failure = std::current_exception();
    }
    // The members are gone at this point, so the flag is not reset and a stored error is dropped.
    if (self.expired())
        co_return;
    // Reset before the rethrow; a flag left set would turn away later interstitial passes.
    _interstitialLoading = false;
    if (failure)
        std::rethrow_exception(failure);
}

// Takes the sources in the same order as the interstitial pass, but checks the state at once with
// no delay, leaves the requests in the plan's own order and loads cross-promotion without a price
// or a readiness test here.
engine::Task<> AdsPlatformFacade::RewardedPass(engine::CancellationToken token) {
    if (_rewardedLoading || AnyShowing(AdType::Rewarded) || !_mediation)
        co_return;
    const std::weak_ptr<AdsPlatformFacade*> self = _self;
    _rewardedLoading = true;
    std::exception_ptr failure;
    try {
        // A ready mediation ad is kept and not loaded again, yet its AdInfo can still feed the
        // replanning below.
        if (!_mediation->IsRewardedReady() && _mediation->CanShowRewarded())
            co_await _mediation->LoadRewarded();
        if (!self.expired() && _prebiddingOn && _planner && _platformProvider) {
            if (const Ads::AdInfo* current = _mediation->GetRewardedAdInfo()) {
                AdUnitRequestPlan plan = co_await Replan(AdType::Rewarded, *current, token);
                std::lock_guard lock(_planMutex);
                _rewardedPlan = std::move(plan);
            }
        }
        if (!self.expired() && _prebiddingOn)
            co_await LoadPrebidUnits(AdType::Rewarded, PlanRequests(AdType::Rewarded));
        if (!self.expired())
            co_await LoadBackfillUnits(AdType::Rewarded);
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
