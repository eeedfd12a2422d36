/*
 * Syncs the creative list from the service, picks and downloads video creatives, opens their views
 * and reports impressions, clicks and installs. The static methods share one ManagerState per App,
 * reached through State(). Initialize starts the work: the interstitial load handler stores a
 * first eCPM, RunSync waits for it and then fetches the list, and the selection methods draw on
 * that list. Each video impression raises a saved counter that lowers the creative's weight in
 * later draws until the round is over.
 */
#include "ads/crosspromo/manager/CrossPromoManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "ads/IAdsController.h"
#include "ads/crosspromo/data/AppSchemesData.h"
#include "ads/crosspromo/data/PlayerPrefsData.h"
#include "ads/crosspromo/service/AppDataCrossPromo.h"
#include "ads/crosspromo/service/InstalledAppsChecker.h"
#include "ads/crosspromo/service/OrvantaIdTool.h"
#include "ads/crosspromo/views/CreativeViewTemplates.h"
#include "ads/crosspromo/views/PopupCreativeView.h"
#include "ads/crosspromo/views/VideoCreativeView.h"
#include "core/tools/GeoTool.h"
#include "core/tools/IEnumerableExtensions.h"
#include "core/tools/LocaleTool.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AttributionData.h"

namespace Orvanta::CrossPromo {
namespace {

constexpr const char* kAppLovinPlatform = "AppLovin";
constexpr const char* kCrossPromoPlatform = "Crosspromo";

// Texts for keys that the synced list does not translate; GetTranslation asks the list first.
const std::map<std::string, std::string>& DefaultLocalization() {
    static const std::map<std::string, std::string> texts = {
        {"stop_watch_title", "The reward has not yet\nbeen awarded."},
        {"stop_watch_text", "Please watch the \nadvertisement to the continue"},
        {"stop_watch_cont", "Continue watching"},
        {"stop_watch_stop", "Close and loose reward"},
        {"congr_title", "Congratulations, your reward \nhas been awarded!"},
        {"congr_text", "Tap to continue"},
        {"congr_but", "Ok"},
    };
    return texts;
}

// What the static methods share within one App. The controller is a plain pointer that is never
// deleted here, so it has to live for as long as the load handler can run.
struct ManagerState {
    Ads::IAdsController* adsController = nullptr;
    // Subscription of the load handler, set back to 0 once the handler has removed itself.
    engine::HandlerId loadHandler = 0;
    InstalledAppsChecker installedAppsChecker;
    std::shared_ptr<CrossPromoUrlSchemes> urlSchemes;
    std::optional<CreativeDataList> creativeDataList;
    // Empty means that the list's own churn flag counts; a value overrides it in either direction.
    std::optional<bool> devIsChurn;
    // Keys of creatives whose video and picture were both found or fetched. Additions go through
    // AddReady, which keeps each key once.
    std::vector<std::int64_t> readyVideoCreatives;
    bool isSyncingData = false;
    bool isDownloadingCreatives = false;
    std::optional<CrossPromoManager::AdditionalParameters> additionalParams;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

void AddReady(std::int64_t key) {
    auto& ready = State().readyVideoCreatives;
    if (std::find(ready.begin(), ready.end(), key) == ready.end())
        ready.push_back(key);
}

// The service's id of the app whose scheme is the campaign, else the campaign itself.
std::string AppIdOf(const std::string& campaign) {
    // The first entry with this scheme decides. Without packaged schemes, a matching entry or an
    // id in that entry, the campaign goes out unchanged.
    if (const auto& schemes = State().urlSchemes)
        for (const AppSchemeData& entry : schemes->SchemesData.Android)
            if (entry.UrlScheme == campaign)
                return entry.AppId.empty() ? campaign : entry.AppId;
    return campaign;
}

// Clears a busy flag however the scope ends.
class BusyFlag {
  public:
    // Sets the flag without testing it, so callers check that it is down before they create the
    // guard.
    explicit BusyFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~BusyFlag() { _flag = false; }
    // A copy would clear the flag at its own end, while the first guard's work is still running.
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

  private:
    bool& _flag;
};

// Takes the creative by value because the coroutine can go on after the caller's object is gone.
// The picture is requested even when the video did not arrive, and both are needed for true.
engine::Task<bool> FilesArrive(CreativeData creative) {
    const auto video = co_await AppDataCrossPromo::GetLocalFilePath(creative.Video, CreativeData::VideoExt);
    const auto picture = co_await AppDataCrossPromo::GetLocalFilePath(creative.Image, "");
    co_return video&& picture;
}

template <class View>
View* MakeView(const char* templateName) {
    // A template that is not packaged gives null after a warning, so each caller has to check the
    // result.
    auto view = engine::Resources::Load<View>(templateName);
    if (!view) {
        engine::Log::Warning(std::string("[CrossPromo] The view \"") + templateName + "\" is not packaged.");
        return nullptr;
    }
    return &InstantiateView(*view);
}

}  // namespace

void CrossPromoManager::Initialize(Ads::IAdsController* adsController) {
    AppDataCrossPromo::Initialize();
    ManagerState& state = State();
    state.adsController = adsController;
    try {
        // Without the packaged configuration the start ends here: no handler is added, and neither
        // the sync nor the install check runs.
        state.urlSchemes = CrossPromoUrlSchemes::GetConfig();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[CrossPromo] ") + error.what());
        return;
    }
    OrvantaIdTool::RequestIds();
    Core::Tools::GeoTool::GetCountryCode();
    Core::Tools::LocaleTool::GetLocale();
    if (adsController) {
        // The id is kept because this handler unsubscribes itself after the first usable eCPM. The
        // impression handler goes on counting, so its id is not kept.
        state.loadHandler =
            adsController->OnInterstitialLoaded().Add(&CrossPromoManager::InterstitialLoadHandler);
        adsController->OnInterstitialImpressionTracked().Add(
            &CrossPromoManager::InterstitialImpressionHandler);
    }
    SyncData();
    CheckAndTrackInstall();
}

void CrossPromoManager::InterstitialLoadHandler(const Ads::AdInfo& adInfo) {
    ManagerState& state = State();
    // A zero revenue from this platform is stored as a tiny positive number. That satisfies
    // RunSync, which waits for a value above 0, and by the rule of SetFirstEcpm it also shuts out
    // later values.
    if (adInfo.Platform() == kAppLovinPlatform && adInfo.Revenue() == 0)
        PlayerPrefsData::SetFirstEcpm(1e-12f);
    else if (adInfo.Revenue() > 0)
        PlayerPrefsData::SetFirstEcpm(static_cast<float>(adInfo.Revenue()));
    else
        return;
    // Reached only after a value was handed to the preferences; other loads return above and leave
    // the handler listening. The exchange zeroes the stored id as it passes it on.
    if (state.adsController)
        state.adsController->OnInterstitialLoaded().Remove(std::exchange(state.loadHandler, 0));
}

void CrossPromoManager::InterstitialImpressionHandler(const Ads::AdInfo& adInfo, const std::string&) {
    // Counts the interstitials since the last cross-promotion one. After that one the count is 0
    // and after three others it is 3, which opens the churn rule of SelectCreativeByRevenueFloor
    // at a show rate of 3.
    if (adInfo.Platform() == kCrossPromoPlatform)
        PlayerPrefsData::SetIntersAfterLastCrosspromo(0);
    else
        PlayerPrefsData::SetIntersAfterLastCrosspromo(PlayerPrefsData::IntersAfterLastCrosspromo() + 1);
}

void CrossPromoManager::SyncData() {
    if (State().isSyncingData)
        return;
    // The run is detached, so the caller gets control back without waiting for the sync.
    RunSync().Forget();
}

engine::Task<> CrossPromoManager::RunSync() {
    ManagerState& state = State();
    // Declared outside the try block because C++ allows no co_await in a catch handler: the
    // outcome is noted here and the retry delay follows after the block.
    bool gotList = false;
    try {
        // Lives only inside the try block, so the flag is down again before the retry below calls
        // SyncData.
        BusyFlag busy(state.isSyncingData);
        co_await AppDataCrossPromo::UpdateContentServers(false);
        // This wait has no time limit. The sync stays busy until there is a non-empty id and a
        // positive first eCPM, and both are sent with the request.
        engine::Task<> ready = engine::WaitUntil([] {
            const auto id = OrvantaIdTool::OrvantaId();
            return id && !id->empty() && PlayerPrefsData::FirstEcpm() > 0;
        });
        co_await ready;
        std::optional<AppSchemeData> current;
        std::optional<std::vector<std::string>> schemes;
        if (state.urlSchemes) {
            current = state.urlSchemes->SchemesData.CurrentAppSchemeDataAndroid;
            // Makes an empty list, which differs from the none passed on when there is no packaged
            // configuration.
            schemes.emplace();
            for (const AppSchemeData& entry : state.urlSchemes->SchemesData.Android)
                schemes->push_back(entry.UrlScheme);
        }
        std::vector<std::string> apps = state.installedAppsChecker.GetInstalledApps(schemes);
        // An exception leaves the earlier list in place, while an answer without a list replaces
        // it with none.
        state.creativeDataList = co_await AppDataCrossPromo::SyncDataAndGetCreatives(
            OrvantaIdTool::OrvantaId().value_or(""), current, std::move(apps), PlayerPrefsData::FirstEcpm(),
            false);
        // A list without creatives counts as an answer too and ends the retries.
        gotList = state.creativeDataList.has_value();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CrossPromo] The sync failed: ") + error.what());
    }
    if (gotList) {
        CheckExistLocalCreatives();
        co_return;
    }
    // No list yet, whatever the cause: try again later.
    co_await engine::DelaySeconds(SyncRetrySeconds, engine::DelayType::UnscaledDeltaTime);
    // Starts a fresh run instead of looping, with the guard against parallel syncs checked again.
    SyncData();
}

void CrossPromoManager::CheckExistLocalCreatives() {
    const auto& list = State().creativeDataList;
    if (!list || list->Creatives.empty())
        return;
    // Pointers avoid copying the creatives and stay valid because the list is not changed during
    // this method.
    std::vector<const CreativeData*> byPrior;
    for (const CreativeData& creative : list->Creatives)
        byPrior.push_back(&creative);
    // Lowest Prior first, equal ones in server order: priors 3, 1, 3 give the second creative,
    // then the first, then the third.
    std::stable_sort(byPrior.begin(), byPrior.end(),
                     [](const CreativeData* a, const CreativeData* b) { return a->Prior < b->Prior; });
    for (const CreativeData* creative : byPrior)
        if (AppDataCrossPromo::IsFileExist(creative->Video, CreativeData::VideoExt) &&
            AppDataCrossPromo::IsFileExist(creative->Image, ""))
            AddReady(creative->Key);
}

engine::Task<std::optional<CreativeData>> CrossPromoManager::DownloadCreative(CreativeData creative) {
    ManagerState& state = State();
    // One download at a time: a second request gets none at once and does not wait for the first.
    if (state.isDownloadingCreatives)
        co_return std::nullopt;
    bool arrived = false;
    try {
        BusyFlag busy(state.isDownloadingCreatives);
        // Failure and exception end alike, with arrived still false, no key marked ready and none
        // returned.
        arrived = co_await FilesArrive(creative);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CrossPromo] A creative download failed: ") + error.what());
    }
    if (!arrived)
        co_return std::nullopt;
    AddReady(creative.Key);
    co_return creative;
}

engine::Task<std::optional<CreativeData>> CrossPromoManager::LoadVideoCreative(double floor) {
    if (!State().creativeDataList)
        co_return std::nullopt;
    // This call also resets or sets the additional parameters, even when the load then ends
    // without a creative.
    std::optional<CreativeData> creative = SelectCreativeByRevenueFloor(floor);
    if (!creative || creative->Video.empty())
        co_return std::nullopt;
    // Files that are already in place need no download, so this path works even while another
    // creative is being fetched.
    if (IsVideoCreativeReady(creative->Key))
        co_return creative;
    co_return co_await DownloadCreative(*creative);
}

engine::Task<std::optional<CreativeData>> CrossPromoManager::LoadVideoCreative() {
    const auto& list = State().creativeDataList;
    if (!list)
        co_return std::nullopt;
    // Any ready video will do here, in random order and without regard to eCPM or impression
    // counts. Only when none is ready does the best-paying one get fetched.
    for (const CreativeData& creative : Core::Tools::Extensions::GetShuffled(list->VideoCreatives))
        if (IsVideoCreativeReady(creative.Key))
            co_return creative;
    std::optional<CreativeData> creative = SelectVideoCreative();
    if (!creative || creative->Video.empty())
        co_return std::nullopt;
    if (!co_await FilesArrive(*creative))
        co_return std::nullopt;
    co_return creative;
}

std::optional<CreativeData> CrossPromoManager::SelectVideoCreative() {
    const auto& list = State().creativeDataList;
    if (!list)
        return std::nullopt;
    const CreativeData* best = nullptr;
    for (const CreativeData& creative : list->VideoCreatives) {
        if (creative.Video.empty())
            continue;
        // A creative with an eCPM beats one without, and a tie keeps the earlier one. For none,
        // 1.5, 1.5, 0.9 the choice moves from the first to the second and stays there.
        if (!best || (creative.Ecpm && (!best->Ecpm || *creative.Ecpm > *best->Ecpm)))
            best = &creative;
    }
    return best ? std::optional<CreativeData>(*best) : std::nullopt;
}

std::optional<CreativeData> CrossPromoManager::SelectCreativeByRevenueFloor(double floor) {
    ManagerState& state = State();
    // Cleared before the first return, so the parameters of an earlier pick never stay with a
    // later one.
    state.additionalParams.reset();
    const auto& list = state.creativeDataList;
    if (!list)
        return std::nullopt;
    const bool churn = state.devIsChurn.value_or(list->IsChurn);
    if (churn && PlayerPrefsData::IntersAfterLastCrosspromo() >= list->ShowRate) {
        // Below zero, the floor admits each video that has a non-negative eCPM and also removes
        // the share for "no creative" in the draw below.
        floor = -1;
        state.additionalParams = AdditionalParameters{{"type_crosspromo", "churn"}};
    }
    std::vector<const CreativeData*> candidates;
    // A video without an eCPM is no candidate, however low the floor is.
    for (const CreativeData& creative : list->VideoCreatives)
        if (creative.Ecpm && *creative.Ecpm >= floor)
            candidates.push_back(&creative);
    if (candidates.empty())
        return std::nullopt;

    const auto counters = PlayerPrefsData::VideoCreativesImpressionCounters();
    // Running sums for a weighted draw. With a positive floor the first 10 slots mean "show
    // nothing": one candidate of Prior 5 with 2 impressions gives 10, 13, so nothing is chosen in
    // 10 of 13 cases.
    std::vector<std::int64_t> sums{floor > 0 ? 10 : 0};
    for (const CreativeData* creative : candidates) {
        std::int64_t impressions = 0;
        if (counters)
            if (const auto found = counters->find(creative->Key); found != counters->end())
                impressions = found->second;
        // The weight is what is left of Prior after the counted impressions, held at 0 so that the
        // sums never fall.
        sums.push_back(sums.back() + std::max<std::int64_t>(creative->Prior - impressions, 0));
    }
    const std::int64_t total = sums.back();
    // Happens when the floor is not positive and no candidate has weight left; there is nothing to
    // draw from.
    if (total <= 0)
        return std::nullopt;
    // The total is 64 bits wide but the generator takes an int, so the upper bound is capped
    // before the cast.
    const std::int64_t r =
        engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    // The first sum above r wins. Weights 3, 0, 2 without a floor share give 0, 3, 3, 5: r = 3
    // passes the first three and takes the third candidate, and the one with weight 0 can never
    // win.
    for (std::size_t j = 0; j < sums.size(); ++j)
        if (r < sums[j])
            return j == 0 ? std::nullopt : std::optional<CreativeData>(*candidates[j - 1]);
    return std::nullopt;
}

// Leaves Prior itself alone and raises the saved impression count that the draw subtracts from it.
void CrossPromoManager::ReduceCreativePrior(const CreativeData& creative) {
    if (!creative.Is(CreativeType::Video))
        return;
    const ManagerState& state = State();
    PlayerPrefsData::Counters counters =
        PlayerPrefsData::VideoCreativesImpressionCounters().value_or(PlayerPrefsData::Counters{});
    // Gives each listed video an entry; try_emplace keeps the counts that are already there.
    if (state.creativeDataList)
        for (const CreativeData& video : state.creativeDataList->VideoCreatives)
            counters.try_emplace(video.Key, 0);
    ++counters[creative.Key];
    // The round goes on while some ready video has fewer impressions than its Prior; videos that
    // are not ready do not hold it open. With Priors 2 and 1 and counts 1 and 1, showing the first
    // gives 2 and 1, and the round is over.
    bool roundOver = true;
    if (state.creativeDataList)
        for (const CreativeData& video : state.creativeDataList->VideoCreatives)
            if (IsVideoCreativeReady(video.Key) && counters[video.Key] < video.Prior)
                roundOver = false;
    // Every saved count returns to 0, those of videos no longer listed included, so the next draw
    // starts with full weights. Without a list nothing holds the round open.
    if (roundOver)
        for (auto& [key, count] : counters)
            count = 0;
    PlayerPrefsData::SetVideoCreativesImpressionCounters(counters);
}

void CrossPromoManager::TrackCreativeImpression(const CreativeData& creative) {
    AppDataCrossPromo::TrackCreative(TrackType::Impression, AppIdOf(creative.Campaign),
                                     std::to_string(creative.Key), nullptr);
    // Has an effect for videos alone; a pop-up impression is reported but not counted.
    ReduceCreativePrior(creative);
}

void CrossPromoManager::TrackCreativeClick(const CreativeData& creative) {
    AppDataCrossPromo::TrackCreative(TrackType::Click, AppIdOf(creative.Campaign),
                                     std::to_string(creative.Key), nullptr);
}

void CrossPromoManager::CheckAndTrackInstall() {
    // Once the flag is saved, later starts no longer ask for the attribution.
    if (PlayerPrefsData::AttributionDataSent())
        return;
    Analytics::AnalyticsManager::GetAttributionData(&CrossPromoManager::TrackInstall);
}

void CrossPromoManager::TrackInstall(const std::optional<Analytics::AttributionData>& attribution) {
    // No attribution yet: the flag stays unset, so the next start asks again.
    if (!attribution)
        return;
    if (attribution->Network != AttributionCrossPromoNetwork) {
        // An install from another network needs no report, and the flag settles the question for
        // good.
        PlayerPrefsData::SetAttributionDataSent(true);
        return;
    }
    // The flag is set in the callback and not here, so a report whose callback never runs is tried
    // again at the next start.
    AppDataCrossPromo::TrackCreative(TrackType::Install, AppIdOf(attribution->Campaign),
                                     attribution->CreativeId,
                                     [] { PlayerPrefsData::SetAttributionDataSent(true); });
}

VideoCreativeView* CrossPromoManager::ShowInterstitial(const CreativeData& creativeData) {
    VideoCreativeView* view = MakeView<VideoCreativeView>(VideoCreativeView::TemplateName);
    // Initialize runs detached, so the view is returned before its setup has necessarily finished.
    if (view)
        view->Initialize(creativeData, ViewMode::Interstitial, ColorScheme::Light).Forget();
    return view;
}

VideoCreativeView* CrossPromoManager::ShowRewardedVideo(std::optional<CreativeData>& creativeData) {
    // Writes the choice into the caller's variable, which tells the caller what is shown. It stays
    // filled even when the view turns out to be missing.
    if (!creativeData)
        creativeData = SelectVideoCreative();
    if (!creativeData)
        return nullptr;
    VideoCreativeView* view = MakeView<VideoCreativeView>(VideoCreativeView::TemplateName);
    if (view)
        view->Initialize(*creativeData, ViewMode::RewardedVideo, ColorScheme::Light).Forget();
    return view;
}

bool CrossPromoManager::IsPopupCreativeAvailable() {
    const auto& list = State().creativeDataList;
    return list && !list->SimpleCreatives.empty();
}

PopupCreativeView* CrossPromoManager::ShowPopupCreative(ColorScheme colorScheme) {
    if (!IsPopupCreativeAvailable())
        return nullptr;
    PopupCreativeView* view = MakeView<PopupCreativeView>(PopupCreativeView::TemplateName);
    if (!view)
        return nullptr;
    // The availability check above guarantees at least one entry, so the range is not empty. The
    // index relies on the upper bound being exclusive.
    const auto& simple = State().creativeDataList->SimpleCreatives;
    view->Initialize(
        simple[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(simple.size())))],
        colorScheme);
    return view;
}

std::string CrossPromoManager::GetTranslation(const std::string& key) {
    // The synced text comes first, then the built-in one, and an unknown key is returned as its
    // own text.
    if (const auto& list = State().creativeDataList)
        if (const auto found = list->Localization.find(key); found != list->Localization.end())
            return found->second;
    if (const auto found = DefaultLocalization().find(key); found != DefaultLocalization().end())
        return found->second;
    return key;
}

void CrossPromoManager::SetIsChurnForTest(bool value) {
    State().devIsChurn = value;
}

bool CrossPromoManager::GetIsChurn() {
    // Reports the override alone; the synced list's own flag does not show here.
    return State().devIsChurn.value_or(false);
}

const std::optional<CrossPromoManager::AdditionalParameters>& CrossPromoManager::AdditionalParams() {
    // A reference into the shared state: the next selection by floor changes it, so copy it to
    // keep it.
    return State().additionalParams;
}

const std::optional<CreativeDataList>& CrossPromoManager::CreativeList() {
    // The next sync can replace the list behind this reference, so do not hold it across a wait.
    return State().creativeDataList;
}

bool CrossPromoManager::IsVideoCreativeReady(std::int64_t key) {
    const auto& ready = State().readyVideoCreatives;
    return std::find(ready.begin(), ready.end(), key) != ready.end();
}

bool CrossPromoManager::IsSyncing() {
    // Also true while the sync still waits for the id and the eCPM, but not during the delay
    // before a retry.
    return State().isSyncingData;
}

}  // namespace Orvanta::CrossPromo
