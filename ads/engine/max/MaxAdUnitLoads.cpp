/*
 * Turns remembered revenue into a list of ad units with price floors and requests them in passes
 * until they fill or their tries run out. A load either makes one plain request or walks that
 * list, and a request becomes awaitable by subscribing to provider events and polling a shared
 * result. Stored revenue decides which floors are picked, and the picked list stays cached until a
 * new session drops it. One interstitial load runs at a time, so a restart cancels the current one
 * and lets it unwind first. Prediction requests run beside the loads and follow the unit's
 * lifetime token.
 */
#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <regex>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "ads/engine/data/MedianHelper.h"
#include "ads/engine/max/MaxAdUnit.h"
#include "ads/engine/planning/PredictionResponse.h"
#include "core/tools/GeoTool.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/SessionManager.h"
#include "engine/errors/Errors.h"
#include "engine/json/Json.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"

// The MAX unit's loads: the interstitial passes over the floor list, the climb, the rewarded load, the
// prediction label and the revenue memory.
namespace Orvanta::AdsEngine {

using RemoteConfig::RemoteConfigManager;
using Key = AdsEngineRemoteKey;

namespace {

// Completion is flagged on the provider's thread, while slots are filled by work handed to the
// main thread. This pause lets that work run before a slot is read.
constexpr std::chrono::milliseconds kAfterLoad{1000};

// Takes the first run of digits with its dotted parts: "iOS 17.4.1" gives "17.4.1", and "Android
// OS 14 / API-34" gives "14". Text without a digit gives the default.
std::string OsVersion() {
    static const std::regex kVersion(R"((\d+(\.\d+)*))");
    const std::string& system = engine::App::Current().GetPlatform().device.operatingSystem;
    std::smatch match;
    return std::regex_search(system, match, kVersion) ? match.str(1) : std::string(Texts::kDefaultOsVersion);
}

const char* TypeName(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Rewarded:
            return "rewarded";
    }
    return "";
}

}  // namespace

// Returns nothing when the feature is off or no revenue is known yet, which sends the caller to
// the single main ad unit.
std::optional<std::vector<FloorEntry>> MaxAdUnit::BuildFloorList() {
    if (!RemoteConfigManager::GetBool(Key::ads_multi_inters_on))
        return std::nullopt;
    // The floor is fixed once per session: later averages do not move it until OnNewSession sets
    // it back to -1. The first revenue ever stored stands in while there is no average.
    if (_sessionFloor <= 0) {
        const float average = _with.DataStore->GetAverageRevenue();
        _sessionFloor = average > 0 ? average : _with.DataStore->GetFirstRevenue();
    }
    if (_sessionFloor <= 0)
        return std::nullopt;
    FloorTable table = AdsEngineRemoteInfo::ReadFloorTable(_with.PlatformProvider->IsIOS());
    // Revenue is per impression and table floors are per thousand, so 0.012 is looked up as 12.
    std::vector<FloorEntry> list = table.SelectAround(_sessionFloor * 1000, 1, 2);
    // The main ad unit goes last and has no floor, so it is requested after the priced ones.
    list.push_back({_with.Keys->InterstitialKey, std::nullopt, 0.0f, 0});
    {
        // Impressions read the table on the provider's thread, so it is replaced under the lock.
        std::lock_guard lock(_sharedMutex);
        _floorTable = std::move(table);
    }
    _floorList = list;
    return list;
}

engine::Task<> MaxAdUnit::LoadInterstitial() {
    if (_isInterstitialLoadRunning)
        co_return;
    _isInterstitialLoadRunning = true;
    // A fresh source per load, so cancelling an earlier load cannot stop this one.
    _loadCancellation = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = _loadCancellation->Token();
    // Uses the lifetime token, so a reload that cancels the load does not drop the prediction.
    RequestPrediction(AdType::Interstitial, _lifetime.Token()).Forget();
    try {
        co_await RunInterstitialLoad(token);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Log(std::string("[AppLovin] The interstitial load ended: ") + error.what());
    }
    // Reached after success, cancellation and errors alike, because the handlers above swallow
    // them. While the flag stays set, further loads return at once.
    _isInterstitialLoadRunning = false;
}

engine::Task<> MaxAdUnit::RunInterstitialLoad(engine::CancellationToken token) {
    co_await engine::WaitUntil([] { return Core::Tools::NetworkConnectionChecker::IsConnected(); }, token);
    std::optional<std::vector<FloorEntry>> list = _floorList ? _floorList : BuildFloorList();
    // A list of one holds just the main ad unit, so passes would add nothing.
    if (!list || list->size() < 2) {
        co_await LoadOneInterstitial(_with.Keys->InterstitialKey, token);
        co_return;
    }
    co_await RunPasses(std::move(*list), token);
}

engine::Task<> MaxAdUnit::RunPasses(std::vector<FloorEntry> list, engine::CancellationToken token) {
    const std::string& mainKey = _with.Keys->InterstitialKey;
    float wait = static_cast<float>(RemoteConfigManager::GetInt(Key::ads_adunits_timeout));
    const float maxWait = static_cast<float>(RemoteConfigManager::GetInt(Key::ads_adunits_timeout_max));
    const std::vector<int> attempts = AdsEngineRemoteInfo::ReadAttempts();
    const std::string attemptsText = RemoteConfigManager::GetString(Key::ads_adunits_retry_counts);
    // The attempts list must hold at least one number: its largest is read here and its last is
    // the fallback below.
    const int mostAttempts = *std::max_element(attempts.begin(), attempts.end());
    std::optional<std::vector<FloorEntry>> climb;
    int passIndex = 0;
    auto loaded = [this](const FloorEntry& entry) {
        return IsSlotLoaded(entry.AdUnitId) && _sdk.IsInterstitialReady(entry.AdUnitId);
    };
    while (true) {
        if (std::all_of(list.begin(), list.end(), loaded))
            co_return;
        // Priced units stop mattering once the tries are spent, but the main unit must be filled
        // before the loop may end this way.
        if (passIndex >= mostAttempts && IsSlotLoaded(mainKey))
            co_return;
        const double start = engine::Time::RealtimeSinceStartup();
        int position = -1;
        bool allNoFill = true;
        for (std::size_t i = 0; i < list.size(); ++i) {
            ++position;
            // Climbed units that filled take the place of lower list entries. With two of them
            // loaded, positions 0 and 1 stay, while position 2 gives 4 and is dropped. Position
            // keeps counting over dropped entries, whereas the index steps back so the next entry
            // is not skipped. Only this local list shrinks, not the cached one.
            if (climb) {
                const auto climbLoaded =
                    std::count_if(climb->begin(), climb->end(),
                                  [this](const FloorEntry& entry) { return IsSlotLoaded(entry.AdUnitId); });
                if (climbLoaded + position > 3 && list[i].AdUnitId != mainKey) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    --i;
                    allNoFill = false;
                    continue;
                }
            }
            const std::string id = list[i].AdUnitId;
            if (IsSlotLoaded(id))
                continue;
            // Tries depend on the place in the list, and the last number covers the places beyond
            // it. With attempts 3 and 2, position 0 is tried in three passes and later ones in
            // two. The main unit has no limit.
            const int allowed =
                id == mainKey ? INT_MAX
                              : attempts[std::min(static_cast<std::size_t>(position), attempts.size() - 1)];
            if (passIndex >= allowed)
                continue;
            _sdk.SetInterstitialExtraParameter(id, std::string(Texts::kInterExtraKey),
                                               std::string(Texts::kInterExtraValue));
            const std::optional<std::string> error = co_await LoadOneInterstitial(id, token);
            // Stays true only while every request made in this pass failed for lack of fill. One
            // fill or another kind of error clears it.
            allNoFill = allNoFill && error && error->find(Texts::kNoFillMarker) != std::string::npos;
            co_await engine::Delay(kAfterLoad, token);
            // The climb starts from the revenue of the top entry just filled. The flag is set
            // after the climb returns, so a cancelled climb can run again.
            if (position == 0 && !error && Core::Tools::SessionManager::IsThisFirstSession() && !_climbDone) {
                climb = co_await ClimbUp(SlotRevenue(id), token);
                _climbDone = true;
            }
        }
        // The log covers climbed units too, filled or not, but only filled ones join the list and
        // the cached copy for later loads. The check against the list keeps a unit from being
        // added twice in later passes.
        std::vector<FloorEntry> walked = list;
        if (climb) {
            for (const FloorEntry& entry : *climb) {
                const bool known = std::any_of(list.begin(), list.end(), [&entry](const FloorEntry& other) {
                    return other.AdUnitId == entry.AdUnitId;
                });
                if (known)
                    continue;
                walked.push_back(entry);
                if (IsSlotLoaded(entry.AdUnitId)) {
                    list.push_back(entry);
                    if (_floorList)
                        _floorList->push_back(entry);
                }
            }
        }
        for (FloorEntry& entry : walked) {
            entry.Revenue = SlotRevenue(entry.AdUnitId);
            // The check must come first, since an empty slot has no ad info to write the level to.
            if (IsSlotLoaded(entry.AdUnitId))
                _loadedInterstitials[entry.AdUnitId]->Level = entry.Level;
        }
        if (!allNoFill)
            _with.Analytics->LogPass(walked, static_cast<float>(engine::Time::RealtimeSinceStartup() - start),
                                     wait, passIndex + 1, attemptsText);
        co_await engine::DelaySeconds(wait, engine::DelayType::DeltaTime, token);
        // A pass that met nothing but missing fill is repeated with the same number and wait.
        // Otherwise the wait doubles up to the limit: 10 with a limit of 30 goes 10, 20, 30, 30.
        if (!allNoFill) {
            ++passIndex;
            wait = std::min(wait * 2, maxWait);
        }
    }
}

// Waits for the provider's answer about one ad unit. Cancelling ends the waiting by exception and
// does not withdraw the request from the provider.
engine::Task<std::optional<std::string>> MaxAdUnit::LoadOneInterstitial(std::string adUnitId,
                                                                        engine::CancellationToken token) {
    // Shared with the handlers, so the result outlives this coroutine if a handler still holds it.
    // Its address is also the key that removes exactly these two handlers.
    auto load = std::make_shared<OneLoad>();
    const engine::HandlerKey key(static_cast<const void*>(load.get()));
    // Subscribed before the request goes out, so a quick answer is not missed. The events carry
    // answers for other ad units too, hence the id check.
    _sdk.OnInterstitialAdLoadedEvent.Add(key, [load, adUnitId](const std::string& id, const Ads::AdInfo&) {
        if (id == adUnitId)
            load->done = true;
    });
    _sdk.OnInterstitialAdLoadFailedEvent.Add(
        key, [load, adUnitId](const std::string& id, const std::string& code, const std::string&) {
            if (id != adUnitId || load->done)
                return;
            // The error is written before the atomic flag, so whoever sees the flag set can read
            // the error from another thread.
            load->error = code;
            load->done = true;
        });
    auto& sdk = _sdk;
    auto unsubscribe = [&sdk, key] {
        sdk.OnInterstitialAdLoadedEvent.Remove(key);
        sdk.OnInterstitialAdLoadFailedEvent.Remove(key);
    };
    // A named predicate: a lambda temporary inside the co_await is destroyed twice by this compiler.
    const std::function<bool()> done = [load] { return load->done.load(); };
    _sdk.LoadInterstitial(adUnitId);
    try {
        co_await engine::WaitUntil(done, token);
    } catch (...) {
        // Cancellation leaves through here, and without this the handlers would stay subscribed.
        unsubscribe();
        throw;
    }
    unsubscribe();
    co_return load->error;
}

// Searches for a better-paying unit by narrowing a floor range, starting above the given revenue
// with no upper limit. From a revenue of 0.012 the lower bound is 12. If a pick with floor 40
// fills, the search moves above 40; if it fails, the search moves to between 12 and 40.
engine::Task<std::vector<FloorEntry>> MaxAdUnit::ClimbUp(double revenue, engine::CancellationToken token) {
    float lower = static_cast<float>(revenue * 1000);
    float upper = FLT_MAX;
    const int steps = RemoteConfigManager::GetInt(Key::ads_up_mid_count);
    std::vector<FloorEntry> result;
    for (int step = 0; step < steps; ++step) {
        std::optional<FloorEntry> pick;
        {
            // The lock covers only the table lookup and is released before the awaits below.
            std::lock_guard lock(_sharedMutex);
            pick = _floorTable.PickMiddle(lower, upper);
        }
        if (!pick)
            break;
        pick->Level = step + 2;
        const bool held = std::any_of(result.begin(), result.end(), [&pick](const FloorEntry& entry) {
            return entry.AdUnitId == pick->AdUnitId;
        });
        // Getting the same unit again means the range holds nothing new, so the climb ends. This
        // also stops it after an already loaded pick, which leaves the bounds unchanged.
        if (held)
            break;
        result.push_back(*pick);
        if (IsSlotLoaded(pick->AdUnitId))
            continue;
        _sdk.SetInterstitialExtraParameter(pick->AdUnitId, std::string(Texts::kInterExtraKey),
                                           std::string(Texts::kInterExtraValue));
        const std::optional<std::string> error = co_await LoadOneInterstitial(pick->AdUnitId, token);
        co_await engine::Delay(kAfterLoad, token);
        if (!error)
            lower = pick->Floor.value_or(0);
        else
            upper = FloorOf(pick->AdUnitId).value_or(0);
    }
    co_return result;
}

void MaxAdUnit::CancelInterstitialLoad() {
    if (_loadCancellation) {
        // The source leaves the member before Cancel runs, so code resumed by the cancellation
        // finds no current source. Without a load this does nothing.
        auto cancellation = std::move(_loadCancellation);
        cancellation->Cancel();
    }
}

void MaxAdUnit::ReloadInterstitial() {
    ReloadInterstitialAsync().Forget();
}

engine::Task<> MaxAdUnit::ReloadInterstitialAsync() {
    CancelInterstitialLoad();
    try {
        // Gives the cancelled load time to unwind and clear its running flag, as LoadInterstitial
        // would otherwise return without loading. The lifetime token ends the wait when the unit
        // goes away.
        co_await engine::Delay(std::chrono::milliseconds(500), _lifetime.Token());
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    LoadInterstitial().Forget();
}

// Makes a single request with no floors and no retry here. It returns after a failure just as
// after a fill, and cancellation reaches the caller as an exception.
engine::Task<> MaxAdUnit::LoadRewarded() {
    RequestPrediction(AdType::Rewarded, _lifetime.Token()).Forget();
    auto load = std::make_shared<OneLoad>();
    const engine::HandlerKey key(static_cast<const void*>(load.get()));
    const std::string adUnitId = _with.Keys->RewardedKey;
    _sdk.OnRewardedAdLoadedEvent.Add(key, [load, adUnitId](const std::string& id, const Ads::AdInfo&) {
        if (id == adUnitId)
            load->done = true;
    });
    _sdk.OnRewardedAdLoadFailedEvent.Add(key,
                                         [load, adUnitId](const std::string& id, const std::string& error) {
                                             if (id != adUnitId || load->done)
                                                 return;
                                             load->error = error;
                                             load->done = true;
                                         });
    auto& sdk = _sdk;
    auto unsubscribe = [&sdk, key] {
        sdk.OnRewardedAdLoadedEvent.Remove(key);
        sdk.OnRewardedAdLoadFailedEvent.Remove(key);
    };
    const std::function<bool()> done = [load] { return load->done.load(); };
    _sdk.LoadRewardedAd(adUnitId);
    try {
        co_await engine::WaitUntil(done, _lifetime.Token());
    } catch (...) {
        unsubscribe();
        throw;
    }
    unsubscribe();
}

// Ends with a label in every case except cancellation, which leaves the earlier label in place.
engine::Task<> MaxAdUnit::RequestPrediction(AdType type, engine::CancellationToken token) {
    try {
        auto closed = _lastClosed.find(type);
        if (closed != _lastClosed.end()) {
            const double since = (engine::DateTime::UtcNow() - closed->second).TotalSeconds();
            // Counts from the last close of this ad type. With a delay of 30 and a close 12
            // seconds ago, it waits 18.
            const double wait = RemoteConfigManager::GetInt(Key::predict_request_delay) - since;
            if (wait > 0)
                co_await engine::DelaySeconds(static_cast<float>(wait), engine::DelayType::UnscaledDeltaTime,
                                              token);
        }
        engine::json::Document body;
        body["app_id"] = engine::App::Current().GetPlatform().application.identifier;
        body["user_id"] = Analytics::AnalyticsManager::GetUserId();
        body["ad_type"] = TypeName(type);
        body["session"] = Core::Tools::SessionManager::SessionNumber();
        const std::string country = co_await Core::Tools::GeoTool::GetCountryCodeAsync();
        // The country lookup takes no token, so cancellation has to be checked by hand before
        // going on.
        if (token.IsCancellationRequested())
            co_return;
        body["country"] = country;
        body["os_version"] = OsVersion();
        // This default remains when there is no server address, the request fails or the response
        // cannot be read.
        std::string label(Texts::kDefaultPredictionLabel);
        const std::string url = AdsEngineServers::Current().PredictionUrl;
        if (!url.empty()) {
            auto request =
                engine::net::WebRequest::Create("POST", url, engine::json::Dump(body), "application/json");
            request->SetTimeout(std::chrono::seconds(20));
            co_await request->SendAsync(token);
            if (request->IsSuccess())
                if (auto response = ReadPredictionResponse(request->Text()))
                    label = response->ToLabel();
        }
        SetPrediction(type, std::move(label));
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception&) {
        if (!token.IsCancellationRequested())
            SetPrediction(type, std::string(Texts::kDefaultPredictionLabel));
    }
}

void MaxAdUnit::StoreFirstRevenue(double revenue) {
    OnMain([revenue](MaxAdUnit& unit) {
        // Only the first positive revenue is kept. The reload follows because a floor list can now
        // be built even without an average.
        if (unit._with.DataStore->GetFirstRevenue() > 0)
            return;
        unit._with.DataStore->SetFirstRevenue(static_cast<float>(revenue)).Forget();
        unit.ReloadInterstitial();
    });
}

// One remote switch decides what counts as the average: the highest loaded revenue here, or the
// median in StoreMedianRevenue. The two never both write. Here the value only rises: after 0.02, a
// load at 0.015 is ignored and 0.03 is stored.
void MaxAdUnit::StoreMaxLoadedRevenue(double revenue) {
    if (!RemoteConfigManager::GetBool(Key::ads_max_load_as_average) || revenue <= _sessionMaxLoadedRevenue)
        return;
    _sessionMaxLoadedRevenue = revenue;
    _with.DataStore->SetAverageRevenue(static_cast<float>(revenue)).Forget();
}

void MaxAdUnit::StoreMedianRevenue() {
    if (RemoteConfigManager::GetBool(Key::ads_max_load_as_average))
        return;
    _with.DataStore->SetAverageRevenue(static_cast<float>(MedianHelper::Median(_sessionImpressionRevenues)))
        .Forget();
}

void MaxAdUnit::OnNewSession() {
    _sessionImpressionRevenues.clear();
    _sessionFloor = -1;
    // Ads still held carry over, so the new session's maximum starts from the best of them. With
    // no slots at all the old maximum stays.
    if (!_loadedInterstitials.empty()) {
        double best = 0;
        for (const auto& slot : _loadedInterstitials)
            best = std::max(best, slot.second ? slot.second->Info.Revenue() : 0);
        _sessionMaxLoadedRevenue = best;
    }
    // Dropped before the reload, so the next load reads the table again with a newly chosen floor.
    _floorList.reset();
    ReloadInterstitial();
}

}  // namespace Orvanta::AdsEngine
