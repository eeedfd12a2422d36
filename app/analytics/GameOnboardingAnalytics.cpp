/*
 * Reports a new player's first games along two separate paths. The start event goes through the
 * inherited SendOnce, which holds it to one per installation; the end event looks up the user's
 * current count in the remote milestone table and is logged directly with the analytics manager,
 * so that path has no once-only check of its own here.
 */
#include "app/analytics/GameOnboardingAnalytics.h"

#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "gametools/AnalyticsConstants.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

// Whether the milestone table (an object keyed by level counts as decimal texts) lists the count. An empty
// value lists nothing; a malformed one is reported and lists nothing.
bool IsMilestone(const std::string& milestones, std::int32_t count) {
    // Empty text is not valid JSON, so without this return an empty value would log the warning
    // below on each call.
    if (milestones.empty())
        return false;
    try {
        const engine::json::Document table = engine::json::Parse(milestones);
        // Only the key decides: count 5 looks for "5", and what is stored under it is not read. An
        // array or a number parses, but gives false without a warning.
        return table.is_object() && table.contains(std::to_string(count));
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning(
            std::string("[GameOnboardingAnalytics] The onboarding milestones cannot be read: ") +
            error.what());
        return false;
    }
}

}  // namespace

GameOnboardingAnalytics::GameOnboardingAnalytics(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user)
    : _user(std::move(user)) {}

void GameOnboardingAnalytics::SendOnboardingGameStart(std::int32_t completedLevels) {
    if (completedLevels != 1)
        return;
    SendOnce(Scripts::Analytics::AnalyticsConstants::ONBOARDING_GAME_1_START);
}

const Orvanta::Analytics::ParameterGetters* GameOnboardingAnalytics::DefaultParams() const {
    return &AnalyticsManager::OnboardingDefaultParams();
}

void GameOnboardingAnalytics::SendOnboardingGameNEnd() {
    const std::int32_t count = _user->LevelsCompleted();
    if (!IsMilestone(RemoteConfigManager::GetString(CoreModuleRemoteKey::onboarding_game_end_events), count))
        return;
    // A listed count of 5 gives "onboarding_game_5_end".
    AnalyticsManager::LogEvent("onboarding_game_" + std::to_string(count) + "_end", {},
                               AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust, true);
}

}  // namespace Client::Analytics
