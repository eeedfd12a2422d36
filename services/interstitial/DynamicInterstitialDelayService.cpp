/*
 * Turns the remote table's text into a single delay for the ads controller. Initialize and a
 * successful fetch go through the same loading step, which parses a new text and then evaluates
 * the player's level, while a caller reporting a completed level goes straight to the evaluation.
 * Two remembered values stop repeated work: the last accepted text and the last delay sent.
 */
#include "services/interstitial/DynamicInterstitialDelayService.h"

#include <utility>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Scripts::DataManger::Services {

using Orvanta::RemoteConfig::RemoteConfigManager;

DynamicInterstitialDelayService::DynamicInterstitialDelayService(
    std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
    std::shared_ptr<UserDataService> userDataService)
    : _adsController(std::move(adsController)), _userDataService(std::move(userDataService)) {}

void DynamicInterstitialDelayService::Initialize() {
    UpdateDefaultInterDelayFromConfigIfRequired(_userDataService->CompletedLevelsCount.GetValue());
    RemoteConfigManager::OnFetchComplete().Add(this, &DynamicInterstitialDelayService::OnRemoteConfigFetched);
}

void DynamicInterstitialDelayService::OnRemoteConfigFetched(bool fetched) {
    if (fetched)
        UpdateDefaultInterDelayFromConfigIfRequired(_userDataService->CompletedLevelsCount.GetValue());
}

void DynamicInterstitialDelayService::UpdateDefaultInterDelayFromConfigIfRequired(
    std::int32_t countOfCompletedLevels) {
    std::string json = RemoteConfigManager::GetString(DELAYS_KEY);
    // An empty text leaves the table in force. An unset _delaysJson equals no string, so the first
    // non-empty text gets through.
    if (json.empty() || json == _delaysJson)
        return;
    _delayRanges = ParseDelayRanges(json);
    _delaysJson = std::move(json);
    UpdateDefaultInterByLevel(countOfCompletedLevels);
}

void DynamicInterstitialDelayService::UpdateDefaultInterByLevel(std::int32_t countOfCompletedLevels) {
    // With no table accepted yet, a completed level sends DEFAULT_DELAY.
    const std::int32_t delay =
        _delayRanges ? GetDelayForLevel(countOfCompletedLevels, *_delayRanges) : DEFAULT_DELAY;
    if (delay == _delay)
        return;
    _delay = delay;
    _adsController->SetDefaultInterstitialDelay(delay);
}

}  // namespace Client::Scripts::DataManger::Services
