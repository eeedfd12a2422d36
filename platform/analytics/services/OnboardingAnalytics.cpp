/*
 * Sends the tutorial and game-end events of new players and reads the remote value that says which
 * game counts matter. GetAdjustTokens parses that value, keeps the milestones in a mutable member
 * and returns the table from event name to token. SendOnboardingGameNEnd consults the same member,
 * so the table must have been built once before it can send. Both take the name from
 * MilestoneEvent, which keeps the table's keys equal to the names sent.
 */
#include "platform/analytics/services/OnboardingAnalytics.h"

#include <charconv>
#include <exception>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Analytics::Services {
namespace {

constexpr const char* kStoreKey = "gp";

std::string MilestoneEvent(std::int32_t count) {
    return "onboarding_game_" + std::to_string(count) + "_end";
}

// The whole key must be a decimal number that fits 32 bits: "10" gives 10, while "10a", " 10", an
// empty key and "99999999999" give nothing.
std::optional<std::int32_t> LevelCount(const std::string& key) {
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), count);
    if (error != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return count;
}

}  // namespace

OnboardingAnalytics::OnboardingAnalytics(
    std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> onboardingDataProvider)
    : _onboardingDataProvider(std::move(onboardingDataProvider)) {}

void OnboardingAnalytics::Send(std::string_view key, const EventParameters& parameters) {
    EventParameters set;
    for (const auto& [name, getter] : AnalyticsManager::OnboardingDefaultParams())
        set.insert_or_assign(name, getter());
    // The getters' values are already in, and try_emplace does not replace them, so here the
    // caller cannot override a default.
    for (const auto& [name, value] : parameters)
        set.try_emplace(name, value);
    AnalyticsManager::LogEvent(key, set, AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust, true);
}

void OnboardingAnalytics::SendOnboardingTutorialStart(const EventParameters& parameters) {
    Send("onboarding_tutorial_start", parameters);
}

void OnboardingAnalytics::SendOnboardingTutorialEnd(const EventParameters& parameters) {
    Send("onboarding_tutorial_end", parameters);
}

void OnboardingAnalytics::SendOnboardingTutorialSkip(const EventParameters& parameters) {
    Send("onboarding_tutorial_skip", parameters);
}

void OnboardingAnalytics::SendOnboardingGameNEnd() {
    const std::int32_t count = _onboardingDataProvider->LevelsCompleted();
    // Only the count is looked up, so a milestone without a "gp" token is still sent although the
    // token table lacks it.
    if (_adjustOnboardingGameNEndTokens && _adjustOnboardingGameNEndTokens->contains(count))
        Send(MilestoneEvent(count), {});
}

Core::Tools::OrderedDictionary<std::string, std::string> OnboardingAnalytics::GetAdjustTokens() const {
    using RemoteConfig::CoreModuleRemoteKey;
    const std::string text =
        RemoteConfig::RemoteConfigManager::GetString(CoreModuleRemoteKey::onboarding_game_end_events);
    Core::Tools::OrderedDictionary<std::string, std::string> tokens;
    if (text.empty())
        return tokens;
    engine::json::Document document;
    try {
        document = engine::json::Parse(text);
    } catch (const std::exception&) {
        // Malformed text becomes a null document, so it takes the same branch below as valid JSON
        // of the wrong kind.
        document = nullptr;
    }
    if (!document.is_object()) {
        if (!_unreadableLogged)
            engine::Log::Warning(
                "[OnboardingAnalytics] The remote onboarding_game_end_events is not an object of level "
                "counts; "
                "no milestone tokens");
        _unreadableLogged = true;
        return tokens;
    }
    Milestones milestones;
    for (const auto& [key, stores] : document.items()) {
        const auto count = LevelCount(key);
        if (!count || !stores.is_object())
            continue;
        // The entry is created before its tokens are examined, so {"3": {}} makes 3 a milestone.
        // Keys such as "3" and "03" share one entry.
        auto& entry = milestones[*count];
        for (const auto& [store, token] : stores.items())
            if (token.is_string())
                entry[store] = token.get<std::string>();
    }
    // Leaving here keeps the milestones of an earlier read in place.
    if (milestones.empty())
        return tokens;
    for (const auto& [count, stores] : milestones)
        if (auto token = stores.find(kStoreKey); token != stores.end() && !token->second.empty())
            tokens.insert_or_assign(MilestoneEvent(count), token->second);
    // Replaces the earlier milestones as a whole. It must come after the loop above, since the
    // move takes the map's contents.
    _adjustOnboardingGameNEndTokens = std::move(milestones);
    return tokens;
}

}  // namespace Orvanta::Analytics::Services
