/*
 * Connects the MAX provider to the mediation unit's interface. Start-up hands the keys and
 * settings to the SDK; from then on the provider's events keep two records, a slot per
 * interstitial ad-unit id and one rewarded ad, and the readiness, revenue and show methods read
 * them. Changes to these records are queued through OnMain, so they need no lock. Paid events are
 * handled on the thread that raises them, so the prediction labels and the floor table they read
 * are guarded by _sharedMutex. OnInitialize subscribes; OnDispose and the destructor unsubscribe.
 */
#include "ads/engine/max/MaxAdUnit.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <climits>
#include <regex>
#include <stdexcept>

#include "ads/IAdsController.h"
#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "ads/engine/data/MedianHelper.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/SessionManager.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Await.h"

namespace Orvanta::AdsEngine {

using Core::Tools::EngineMainThreadDispatcher;
using RemoteConfig::RemoteConfigManager;
using Key = AdsEngineRemoteKey;

// _sdk refers to the provider that _with holds, so _with has to be initialized before it and keep
// the provider for as long as the unit lives.
MaxAdUnit::MaxAdUnit(MaxAdUnitDependencies dependencies)
    : _with(std::move(dependencies)),
      _sdk(*_with.SdkProvider),
      _interstitialPrediction(Texts::kDefaultPredictionLabel),
      _rewardedPrediction(Texts::kDefaultPredictionLabel) {
    // The watcher may outlive the unit or go first when the App ends: its handler checks the unit is alive and
    // the unit never reaches back to the watcher.
    if (_with.SessionWatcher) {
        std::weak_ptr<AAdUnit*> self = Self();
        _with.SessionWatcher->OnNewSession.Add([self] {
            if (auto unit = self.lock())
                static_cast<MaxAdUnit&>(**unit).OnNewSession();
        });
    }
}

// The provider's handlers capture this unit by plain pointer, so they have to be gone before its
// memory is.
MaxAdUnit::~MaxAdUnit() {
    CancelInterstitialLoad();
    _lifetime.Cancel();
    Subscribe(false);
}

std::string MaxAdUnit::GetPlatformName() const {
    return std::string(Texts::kMaxPlatform);
}

std::vector<AdType> MaxAdUnit::GetSupportedTypes() const {
    return {AdType::Interstitial, AdType::Rewarded, AdType::Banner};
}

// Queues work for the main thread and drops it if the unit is gone by the time it runs. The work
// gets the unit as an argument for that reason, and callers capture copies of the event's
// arguments, whose references may end with the event.
void MaxAdUnit::OnMain(std::function<void(MaxAdUnit&)> work) {
    std::weak_ptr<AAdUnit*> self = Self();
    EngineMainThreadDispatcher::Instance().Enqueue([self, work = std::move(work)] {
        if (auto unit = self.lock())
            work(static_cast<MaxAdUnit&>(**unit));
    });
}

// Returns a copy made under the lock, since a paid event may read the label while the main thread
// replaces it.
std::string MaxAdUnit::InterstitialPrediction() const {
    std::lock_guard lock(_sharedMutex);
    return _interstitialPrediction;
}

std::string MaxAdUnit::RewardedPrediction() const {
    std::lock_guard lock(_sharedMutex);
    return _rewardedPrediction;
}

// Any type other than Rewarded sets the interstitial label.
void MaxAdUnit::SetPrediction(AdType type, std::string label) {
    std::lock_guard lock(_sharedMutex);
    (type == AdType::Rewarded ? _rewardedPrediction : _interstitialPrediction) = std::move(label);
}

std::optional<float> MaxAdUnit::FloorOf(const std::string& adUnitId) const {
    std::lock_guard lock(_sharedMutex);
    // No value means that there is no floor table at all. Callers that report a number turn that
    // into 0.
    if (_floorTable.Empty())
        return std::nullopt;
    return _floorTable.GetFloor(adUnitId);
}

// --- Start-up and the provider's events ---

void MaxAdUnit::OnInternalInitialize() {
    // Thrown before the first SDK call, so missing keys leave the SDK unconfigured. The rewarded
    // and banner methods rely on the keys being there.
    if (!_with.Keys)
        throw std::runtime_error(std::string(Texts::kMaxKeysMissing));
    const ApplovinKeys& keys = *_with.Keys;
    _sdk.SetDoNotSell(false);
    _sdk.SetVerboseLogging(keys.EnableVerboseLogging);
    _sdk.SetSdkKey(keys.ApplovinSdkKey);
    _sdk.SetUserId(engine::App::Current().GetPlatform().device.uniqueIdentifier);
    if (_with.PlatformProvider->IsRTDev()) {
        const std::string id = _with.PlatformProvider->GetPlatformId();
        // With the automatic setting on and the id "abc" the list is just "abc"; with the setting
        // off, or an empty id, the configured TestDevices go in.
        _sdk.SetTestDeviceAdvertisingIdentifiers(keys.SetDeviceAsTestAutomatically && !id.empty()
                                                     ? std::vector<std::string>{id}
                                                     : keys.TestDevices);
    }
    // Takes both switches. The ids are read from the remote table here, not from _floorTable.
    if (RemoteConfigManager::GetBool(Key::ads_multi_inters_on) &&
        RemoteConfigManager::GetBool(Key::ads_multi_inters_disable_b2b)) {
        const FloorTable table = AdsEngineRemoteInfo::ReadFloorTable(_with.PlatformProvider->IsIOS());
        std::string ids;
        // The separator goes before each id but the first, so ids a and b give a, separator, b. An
        // empty table gives an empty string, and the parameter is then left unset.
        for (const auto& floor : table.Floors())
            ids += (ids.empty() ? "" : std::string(Texts::kB2bSeparator)) + floor.first;
        if (!ids.empty())
            _sdk.SetExtraParameter(std::string(Texts::kB2bParameter), ids);
    }
    // The calls above come first because the SDK takes its key, test devices and extra parameters
    // into account as it initializes.
    _sdk.InitializeSdk();
    _sdk.SetMuted(keys.IsMuted);
}

void MaxAdUnit::SetConsentState(bool hasConsent) {
    _sdk.SetHasUserConsent(hasConsent);
    AMediationAdUnit::SetConsentState(hasConsent);
}

void MaxAdUnit::OnInitialize() {
    Subscribe(true);
}

void MaxAdUnit::OnDispose() {
    Subscribe(false);
}

// Adds or removes the unit's handlers, keyed by the unit's address so that removal finds its own
// and leaves other subscribers alone. An event added in the lower half needs its removal in the
// upper half too, or its handler would outlive the unit.
void MaxAdUnit::Subscribe(bool add) {
    using Info = const Ads::AdInfo&;
    using Text = const std::string&;
    const engine::HandlerKey key(static_cast<const void*>(this));
    auto& sdk = _sdk;
    if (!add) {
        sdk.OnSdkInitializedEvent.Remove(key);
        // The loop takes the events that share one signature, an id and an ad info. Those that
        // carry an error or no arguments have other types and are removed one by one.
        for (auto* event :
             {&sdk.OnBannerAdLoadedEvent, &sdk.OnBannerAdClickedEvent, &sdk.OnBannerAdRevenuePaidEvent,
              &sdk.OnInterstitialAdLoadedEvent, &sdk.OnInterstitialAdDisplayedEvent,
              &sdk.OnInterstitialAdClickedEvent, &sdk.OnInterstitialAdHiddenEvent,
              &sdk.OnInterstitialAdRevenuePaidEvent, &sdk.OnRewardedAdLoadedEvent,
              &sdk.OnRewardedAdDisplayedEvent, &sdk.OnRewardedAdClickedEvent, &sdk.OnRewardedAdHiddenEvent,
              &sdk.OnRewardedAdReceivedRewardEvent, &sdk.OnRewardedAdRevenuePaidEvent})
            event->Remove(key);
        sdk.OnBannerAdLoadFailedEvent.Remove(key);
        sdk.OnRewardedAdLoadFailedEvent.Remove(key);
        sdk.OnInterstitialAdLoadFailedEvent.Remove(key);
        sdk.OnInterstitialAdDisplayFailedEvent.Remove(key);
        sdk.OnRewardedAdDisplayFailedEvent.Remove(key);
        return;
    }
    sdk.OnSdkInitializedEvent.Add(key, [this] { OnSdkInitialized(); });
    sdk.OnBannerAdLoadedEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            unit.HandleBannerLoaded(info);
            // A banner can finish loading after it was hidden. It is then hidden again in the SDK
            // and not reported as shown.
            if (!unit.IsBannerHidden())
                unit.HandleBannerShown(info);
            else
                unit._sdk.HideBanner(unit._with.Keys->BannerKey);
        });
    });
    // Clicks and revenue of the banner touch none of the unit's records, so they are raised on the
    // calling thread.
    sdk.OnBannerAdClickedEvent.Add(key, [this](Text, Info info) { Events().RaiseBannerClicked(info); });
    sdk.OnBannerAdLoadFailedEvent.Add(key, [this](Text, Text error) {
        OnMain([error = std::string(error)](MaxAdUnit& unit) { unit.HandleBannerLoadFailed(error); });
    });
    sdk.OnBannerAdRevenuePaidEvent.Add(
        key, [this](Text, Info info) { Events().RaiseBannerImpressionTracked(info); });
    sdk.OnInterstitialAdLoadedEvent.Add(key, [this](Text id, Info info) {
        OnMain([id = std::string(id), info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            unit.HandleInterstitialLoaded(info);
            FlooredAdInfo floored{info, unit.FloorOf(id), std::nullopt};
            // An empty slot counts as 0 when the show picks the highest revenue, and a tie keeps
            // the slot visited first. With a empty and b loaded at 0, a would win; at 1e-12, b
            // does.
            if (floored.Info.Revenue() <= 0)
                floored.Info.SetRevenue(1e-12);
            const double revenue = floored.Info.Revenue();
            unit._loadedInterstitials[id] = floored;
            unit.StoreFirstRevenue(revenue);
            unit.StoreMaxLoadedRevenue(revenue);
            unit._with.Analytics->LogLoaded(floored);
        });
    });
    sdk.OnInterstitialAdLoadFailedEvent.Add(key, [this](Text id, Text, Text error) {
        OnMain([id = std::string(id), error = std::string(error)](MaxAdUnit& unit) {
            unit.HandleInterstitialLoadFailed(error);
            // The slot is emptied, not erased, so the id still appears in the floor list that is
            // logged at the next show.
            unit._loadedInterstitials[id] = std::nullopt;
            unit._with.Analytics->LogLoadFailed(unit.GetPlatformName(), id, unit.FloorOf(id).value_or(0),
                                                error);
        });
    });
    sdk.OnInterstitialAdDisplayedEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            // An interstitial load still under way is dropped once an ad is on screen.
            unit.CancelInterstitialLoad();
            unit.HandleInterstitialShown(info);
        });
    });
    sdk.OnInterstitialAdDisplayFailedEvent.Add(key, [this](Text id, Text error, Info) {
        OnMain([id = std::string(id), error = std::string(error)](MaxAdUnit& unit) {
            // Emptied before the failure is handled, so whatever the handler reaches no longer
            // finds this ad ready.
            unit._loadedInterstitials[id] = std::nullopt;
            unit.HandleInterstitialShowFailed(error);
        });
    });
    sdk.OnInterstitialAdClickedEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            unit.HandleInterstitialClicked(info);
            unit._with.Analytics->LogClick(info, unit.Placement());
        });
    });
    // Handles a paid interstitial in two parts. The impression, with the prediction label and the
    // floor added to a copy of its info, goes out at once on the calling thread. The session's
    // revenue list, from which the median is stored, is changed on the main thread.
    auto interstitialPaid = [this](const std::string& id, const Ads::AdInfo& info) {
        Ads::AdInfo paid = info;
        Analytics::EventParameters parameters;
        parameters.insert_or_assign(std::string(Texts::kPredictionParameter), InterstitialPrediction());
        parameters.insert_or_assign(std::string(Texts::kFloorParameter),
                                    static_cast<double>(FloorOf(id).value_or(0)));
        paid.AddCustomAnalyticsParameters(parameters);
        HandleInterstitialImpression(paid);
        OnMain([revenue = info.Revenue()](MaxAdUnit& unit) {
            unit._sessionImpressionRevenues.push_back(revenue);
            unit.StoreMedianRevenue();
        });
    };
    sdk.OnInterstitialAdHiddenEvent.Add(key, [this, interstitialPaid](Text id, Info info) {
        OnMain([id = std::string(id), info = Ads::AdInfo(info), interstitialPaid](MaxAdUnit& unit) {
            unit.HandleInterstitialClosed(info);
            // In the editor the close stands in for the paid event, so that impressions are
            // tracked there as well. The captured plain pointer is good at this point, as OnMain
            // has just found the unit alive.
            if (unit._with.PlatformProvider->IsEditor())
                interstitialPaid(id, info);
            unit._loadedInterstitials[id] = std::nullopt;
            unit._lastClosed[AdType::Interstitial] = engine::DateTime::UtcNow();
        });
    });
    sdk.OnInterstitialAdRevenuePaidEvent.Add(key, interstitialPaid);
    sdk.OnRewardedAdLoadedEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            // Stored before the load is announced, so a listener that asks for the rewarded
            // revenue gets this ad's.
            unit._rewardedAdInfo = info;
            unit.HandleRewardedLoaded(info);
        });
    });
    sdk.OnRewardedAdLoadFailedEvent.Add(key, [this](Text, Text error) {
        OnMain([error = std::string(error)](MaxAdUnit& unit) { unit.HandleRewardedLoadFailed(error); });
    });
    sdk.OnRewardedAdDisplayFailedEvent.Add(key, [this](Text, Text error, Info) {
        OnMain([error = std::string(error)](MaxAdUnit& unit) {
            unit._rewardedAdInfo.reset();
            unit.HandleRewardedShowFailed(error);
        });
    });
    sdk.OnRewardedAdDisplayedEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) { unit.HandleRewardedShown(info); });
    });
    sdk.OnRewardedAdHiddenEvent.Add(key, [this](Text, Info info) {
        OnMain([info = Ads::AdInfo(info)](MaxAdUnit& unit) {
            unit.HandleRewardedClosed(info);
            // The record is kept while the close is handled and dropped after it; a failed show
            // drops it first.
            unit._rewardedAdInfo.reset();
            unit._lastClosed[AdType::Rewarded] = engine::DateTime::UtcNow();
        });
    });
    sdk.OnRewardedAdClickedEvent.Add(key, [this](Text, Info info) { Events().RaiseRewardedClicked(info); });
    // Handled at once, while the hidden event is queued, so a reward reported before the close is
    // also processed before it.
    sdk.OnRewardedAdReceivedRewardEvent.Add(key, [this](Text, Info info) { HandleRewardReceived(info); });
    // Rewarded impressions carry the prediction label but no floor, as the floor table is looked
    // up for interstitial ids.
    sdk.OnRewardedAdRevenuePaidEvent.Add(key, [this](Text, Info info) {
        Ads::AdInfo paid = info;
        Analytics::EventParameters parameters;
        parameters.insert_or_assign(std::string(Texts::kPredictionParameter), RewardedPrediction());
        paid.AddCustomAnalyticsParameters(parameters);
        HandleRewardedImpression(paid);
    });
}

// The rewarded record goes before the base class reacts, so the expired ad's revenue is no longer
// reported. Interstitial slots are left as they are.
void MaxAdUnit::OnAdExpired(AdType type) {
    if (type == AdType::Rewarded)
        _rewardedAdInfo.reset();
    AMediationAdUnit::OnAdExpired(type);
}

// --- Readiness and values ---

bool MaxAdUnit::IsSlotLoaded(const std::string& adUnitId) const {
    // A slot is empty in two ways: the id has had no event yet, or its ad failed, was shown or
    // could not be shown and left an empty value behind.
    auto found = _loadedInterstitials.find(adUnitId);
    return found != _loadedInterstitials.end() && found->second.has_value();
}

double MaxAdUnit::SlotRevenue(const std::string& adUnitId) const {
    return IsSlotLoaded(adUnitId) ? _loadedInterstitials.at(adUnitId)->Info.Revenue() : 0;
}

// Needs the controller's permission, a connection and at least one filled slot, in that order; one
// loaded id among several is enough.
bool MaxAdUnit::IsInterstitialReady() {
    if (!ControllerAllows(AdType::Interstitial) || !Core::Tools::NetworkConnectionChecker::IsConnected())
        return false;
    return std::any_of(_loadedInterstitials.begin(), _loadedInterstitials.end(),
                       [](const auto& slot) { return slot.second.has_value(); });
}

// Asks for the controller's permission alone, so it can be true with nothing loaded or no
// connection.
bool MaxAdUnit::CanShowInterstitial() {
    return ControllerAllows(AdType::Interstitial);
}

double MaxAdUnit::GetInterstitialMaxPriceRevenue() {
    double best = 0;
    for (const auto& slot : _loadedInterstitials)
        best = std::max(best, slot.second ? slot.second->Info.Revenue() : 0);
    return best;
}

// The pointer leads into the slot itself, so it is good until that slot is next filled or emptied.
// Null when no slot is filled; on equal revenue the first one visited wins.
const Ads::AdInfo* MaxAdUnit::GetInterstitialAdInfo() {
    const Ads::AdInfo* best = nullptr;
    for (const auto& slot : _loadedInterstitials)
        if (slot.second && (!best || slot.second->Info.Revenue() > best->Revenue()))
            best = &slot.second->Info;
    return best;
}

bool MaxAdUnit::IsRewardedReady() {
    // The base class is asked first, and the SDK has the last word on whether the ad can still be
    // shown.
    return AMediationAdUnit::IsRewardedReady() && _sdk.IsRewardedAdReady(_with.Keys->RewardedKey);
}

double MaxAdUnit::GetRewardedMaxPriceRevenue() {
    return _rewardedAdInfo ? _rewardedAdInfo->Revenue() : 0;
}

const Ads::AdInfo* MaxAdUnit::GetRewardedAdInfo() {
    return _rewardedAdInfo ? &*_rewardedAdInfo : nullptr;
}

void MaxAdUnit::ShowRewardedInternal() {
    _sdk.ShowRewardedAd(_with.Keys->RewardedKey);
}

// Shows the loaded ad with the highest revenue: with a at 0.002, b empty and c at 0.005 it picks
// c. The entries logged before the show include the empty slots, with zeros for revenue, floor and
// level.
void MaxAdUnit::ShowInterstitialInternal() {
    std::string chosen;
    double best = -1;
    std::vector<FloorEntry> entries;
    for (const auto& [id, slot] : _loadedInterstitials) {
        const double revenue = slot ? slot->Info.Revenue() : 0;
        entries.push_back(
            {id, revenue, slot ? slot->Floor.value_or(0) : 0, slot ? slot->Level.value_or(0) : 0});
        if (revenue > best) {
            best = revenue;
            chosen = id;
        }
    }
    _with.Analytics->LogFloorList(entries);
    _sdk.ShowInterstitial(chosen);
}

// --- Banner ---

bool MaxAdUnit::HasBanner() {
    // An empty key or the placeholder text means that the build has no banner, as does having no
    // keys.
    return _with.Keys && !_with.Keys->BannerKey.empty() && _with.Keys->BannerKey != Texts::kBannerPlaceholder;
}

void MaxAdUnit::CreateBanner() {
    _sdk.CreateBanner(_with.Keys->BannerKey, Applovin::AdViewPosition::BottomCenter);
    // The width and GetBannerHeight ask the same IsTablet, so the two stay in step: 728 wide goes
    // with 90 high, 320 with 60.
    _sdk.SetBannerWidth(_with.Keys->BannerKey, _sdk.IsTablet() ? 728 : 320);
}

void MaxAdUnit::ShowBannerInternal() {
    _sdk.ShowBanner(_with.Keys->BannerKey);
    _sdk.SetBannerPlacement(_with.Keys->BannerKey, std::string(Texts::kBannerPlacement));
}

void MaxAdUnit::HideBannerInternal() {
    _sdk.HideBanner(_with.Keys->BannerKey);
}

void MaxAdUnit::SetBannerBackgroundInternal(Ads::OrvantaAdsColor color) {
    _sdk.SetBannerBackgroundColor(_with.Keys->BannerKey, color);
}

// The height in pixels: at a density of 2 a phone gives 120 and a tablet 180. The editor answers a
// fixed value without reading the screen.
float MaxAdUnit::GetBannerHeight() {
    if (_with.PlatformProvider->IsEditor())
        return 168;
    const float density = engine::App::Current().GetPlatform().screen.density;
    return density * (_sdk.IsTablet() ? 90.0f : 60.0f);
}

}  // namespace Orvanta::AdsEngine
