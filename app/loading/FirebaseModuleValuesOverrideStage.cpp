#include "app/loading/FirebaseModuleValuesOverrideStage.h"

#include <utility>

#include "engine/json/Json.h"

namespace Client::Loading {

using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::ModuleRemoteValues;
using Orvanta::RemoteConfig::RemoteConfigValue;

namespace {

// The completed-level counts of the onboarding milestones; the first two send no tokens.
constexpr int kMilestones[] = {1,   2,   5,   10,  15,  20,  25,  30,  40,  50,  75,  100, 150,
                               200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
constexpr int kFirstMilestoneWithTokens = 5;

std::string TokenOf(const std::map<std::string, std::string>& tokens, const std::string& count) {
    auto found = tokens.find(count);
    return found == tokens.end() ? std::string() : found->second;
}

}  // namespace

FirebaseModuleValuesOverrideStage::FirebaseModuleValuesOverrideStage(
    std::shared_ptr<OnboardingAttributionTokens> tokens)
    : _tokens(std::move(tokens)) {}

int FirebaseModuleValuesOverrideStage::Priority() const {
    return PRIORITY;
}

engine::Task<> FirebaseModuleValuesOverrideStage::LoadAsync(engine::CancellationToken) {
    // Switches stay integers where the module reads them as booleans: such a read is whether the value is 1.
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::vibration, 0, "vibration");
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::cpe_n_all, 25, "cpe_n_all");
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::onboarding_game_end_events,
                                                OnboardingGameEndEvents(), "onboarding_game_end_events");
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::lives_restore_time, 1800,
                                                "lives_restore_time");
    // The ads module's defaults ("crosspromo_on" 0, "backfill_on" 1, "prebinnding_on" 0, "inter_start" 2,
    // "ad_inter_placements_off" "settings_close,continue_game", "reward_inter_delay" 30) are overridden here
    // once that module has a table of its own.
    co_return;
}

void FirebaseModuleValuesOverrideStage::OverrideCoreModuleRemoteInfoKeyIfItPossible(
    CoreModuleRemoteKey key, RemoteConfigValue::Value value, std::string keyText) {
    auto& defaults = ModuleRemoteValues::Defaults();
    if (!defaults.contains(key))
        return;
    defaults.at(key) = std::make_shared<RemoteConfigValue>(std::move(value), std::move(keyText), false);
}

std::string FirebaseModuleValuesOverrideStage::OnboardingGameEndEvents() const {
    engine::json::Document events = engine::json::Document::object();
    for (int milestone : kMilestones) {
        const std::string count = std::to_string(milestone);
        const bool hasTokens = milestone >= kFirstMilestoneWithTokens && _tokens;
        engine::json::Document tokens = engine::json::Document::object();
        tokens["gp"] = hasTokens ? TokenOf(_tokens->GooglePlay, count) : "";
        tokens["ios"] = hasTokens ? TokenOf(_tokens->Ios, count) : "";
        events[count] = std::move(tokens);
    }
    return engine::json::Dump(events);
}

}  // namespace Client::Loading
