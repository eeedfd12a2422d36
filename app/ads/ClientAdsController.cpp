/*
 * Feeds the base ads controller with remote values and the user's level counts. Settings are
 * applied in Initialize and after each successful fetch, while a change of the started levels can
 * make the banner ready between fetches. UpdateBanner then turns the base's decision into a shown
 * or hidden banner, a report and an event.
 */
#include "app/ads/ClientAdsController.h"

#include <map>
#include <string>
#include <utility>

#include "app/remoteconfig/RemoteKey.h"
#include "core/tools/SessionManager.h"
#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Managers {
namespace {

using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;

std::int32_t Remote(CoreModuleRemoteKey key) {
    return RemoteConfigManager::GetInt(key);
}

}  // namespace

ClientAdsController::ClientAdsController(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user)
    : _user(std::move(user)) {
    // Listening starts at construction, before Initialize, so the user service must not be null.
    // The lambda holds this object's address, and the shared service may outlive it, hence the
    // removal in the destructor.
    _startedLevelsHandler = _user->StartedLevelsCount.OnVisibleChanged.Add(
        [this](std::int32_t startedLevels) { OnStartNewLevel(startedLevels); });
}

ClientAdsController::~ClientAdsController() {
    _user->StartedLevelsCount.OnVisibleChanged.Remove(_startedLevelsHandler);
    // The fetch event is the App's: gone with it when the App ended first.
    if (_subscribedToFetch && engine::App::TryCurrent())
        RemoteConfigManager::OnFetchComplete().Remove(_fetchHandler);
}

void ClientAdsController::Initialize() {
    // A second run would add the banner and fetch handlers twice and report each load twice.
    if (IsPreInitialized())
        return;
    AdsDefaultController::Initialize();
    OnBannerLoaded().Add([this](const Orvanta::Ads::AdInfo&) { SendBannerEvent("test_banner_loaded"); });
    OnBannerFailed().Add(
        [this](const std::string& error) { SendBannerEvent("test_banner_load_fail", &error); });
    // Applied at once with the values at hand, so the settings do not depend on a later fetch
    // succeeding.
    UpdateAdsSettings();
    _fetchHandler =
        RemoteConfigManager::OnFetchComplete().Add([this](bool success) { OnRemoteConfigFetched(success); });
    _subscribedToFetch = true;
}

void ClientAdsController::OnRemoteConfigFetched(bool success) {
    if (success)
        UpdateAdsSettings();
}

void ClientAdsController::UpdateAdsSettings() {
    // The check reads the session, the level count and the threshold whenever it runs, so a newly
    // completed level counts without applying the settings again. The delay and expiry times below
    // are passed as plain numbers and change only when this method runs again.
    SetCustomStartInterCheckGetter([this] {
        return !Orvanta::Core::Tools::SessionManager::IsThisFirstSession() ||
               _user->CompletedLevelsCount.GetValue() >= Remote(CoreModuleRemoteKey::inter_start);
    });
    SetAfterRewardInterDelay(Remote(CoreModuleRemoteKey::reward_inter_delay));
    SetBannerActive(RemoteConfigManager::GetBool(CoreModuleRemoteKey::ads_on_banners));
    SetCustomRewardOrInterCondition([] {
        return std::map<Orvanta::Ads::AdType, bool>{{Orvanta::Ads::AdType::Interstitial, true},
                                                    {Orvanta::Ads::AdType::Rewarded, true}};
    });
    SetCustomEnableBanner([this] { return IsReadyToShowBanner(); });
    SetReadyToShowBanner(IsReadyToShowBanner());
    SetExpireInterstitialTime(Remote(CoreModuleRemoteKey::ads_expire_inter_timeout));
    SetExpireRewardTime(Remote(CoreModuleRemoteKey::ads_expire_reward_timeout));

    // Cleared first, so that a placement missing from the new list is active again.
    ClearCustomInterstitialPlacementsActive();
    const std::string off = RemoteConfigManager::GetString(CoreModuleRemoteKey::ad_inter_placements_off);
    std::string_view rest = off;
    // Splits the list at its commas and skips empty pieces: ",,settings_close,," switches off just
    // "settings_close". Spaces are not trimmed. The views point into the local string, which must
    // outlive the loop.
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty())
            SetCustomInterstitialPlaceActive(piece, false);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

bool ClientAdsController::IsReadyToShowBanner() {
    const std::int32_t bannerStart = Remote(CoreModuleRemoteKey::banner_start);
    // With "banner_start" at 3, three completed and three started levels are not enough; the
    // fourth start is.
    return RemoteConfigManager::GetBool(CoreModuleRemoteKey::ads_on_banners) &&
           _user->CompletedLevelsCount.GetValue() >= bannerStart &&
           bannerStart < _user->StartedLevelsCount.GetValue();
}

void ClientAdsController::OnStartNewLevel(std::int32_t) {
    // The qualified call asks the base for its present state, the other one tests the conditions
    // of this class. Once ready, the handler removes itself while its own event is being raised.
    if (AdsDefaultController::IsReadyToShowBanner() || !IsReadyToShowBanner())
        return;
    _user->StartedLevelsCount.OnVisibleChanged.Remove(_startedLevelsHandler);
    SetReadyToShowBanner(true);
}

void ClientAdsController::UpdateBanner() {
    if (!IsInternalInitialized() || !IsAdsRequested())
        return;
    const bool visible = BannerShouldBeVisible();
    // Stopping when nothing changes gives one report and one event per real show or hide.
    if (visible == IsBannerVisible())
        return;
    SendBannerEvent(visible ? "test_banner_show" : "test_banner_hide");
    ApplyBannerVisible(visible);
    // Raised after the change is applied, so a listener that calls GetBannerHeight gets the height
    // for the new state.
    OnBannerEnableChange().Invoke(visible);
}

float ClientAdsController::GetBannerHeight(float canvasHeight) const {
    if (!IsBannerVisible())
        return 0;
    return GetPlatform().GetBannerHeight() * canvasHeight /
           static_cast<float>(engine::App::Current().GetPlatform().screen.height);
}

void ClientAdsController::SendBannerEvent(std::string_view name, const std::string* message) {
    // The switch is read for each report, so a fetch can turn reports on or off during a run.
    if (!RemoteConfigManager::GetBool(RemoteConfig::RemoteKey::test_events_banners))
        return;
    Orvanta::Analytics::EventParameters parameters;
    parameters.insert_or_assign("session_id", Orvanta::Core::Tools::SessionManager::SessionID());
    parameters.insert_or_assign("user_id", _user->UserId());
    parameters.insert_or_assign("total_level", _user->CompletedLevelsCount.GetValue());
    if (message)
        parameters.insert_or_assign("message", *message);
    Orvanta::Analytics::AnalyticsManager::LogEvent(name, parameters,
                                                   Orvanta::Analytics::AnalyticPlatforms::Firebase, true);
}

}  // namespace Client::Managers
