/*
 * Replaces chosen defaults in the tables of the core and ads modules with the game's values.
 * LoadAsync goes through the keys, and both public overrides end in one template that touches only
 * keys already in the table. One of the values is built here: a JSON text of onboarding milestones
 * with their attribution tokens. The tables are shared by the whole program, so the stage has to
 * run before they are read for registration.
 */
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
// A bound on the count and not an index: 1 and 2 fall below it, 5 is the first to reach it.
constexpr int kFirstMilestoneWithTokens = 5;

// Puts a new default of the value and key text in the key's place, when the table holds the key.
template <class TKey>
void OverrideIfItPossible(Orvanta::RemoteConfig::RemoteDefaultsOf<TKey>& defaults, TKey key,
                          RemoteConfigValue::Value value, std::string keyText) {
    // An absent key is never added, so a module without the setting does not gain one.
    if (!defaults.contains(key))
        return;
    // The table gets a new object and the old one is not altered, so a pointer taken earlier still
    // shows the old default.
    defaults.at(key) = std::make_shared<RemoteConfigValue>(std::move(value), std::move(keyText), false);
}

// Looks up the count as text, such as "25"; a count without a token gives an empty string, not an
// error.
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
    // The key text is passed beside the enum key and has to be spelled as the remote key is, since
    // the new value carries it.
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::cpe_n_all, 25, "cpe_n_all");
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::onboarding_game_end_events,
                                                OnboardingGameEndEvents(), "onboarding_game_end_events");
    OverrideCoreModuleRemoteInfoKeyIfItPossible(CoreModuleRemoteKey::lives_restore_time, 1800,
                                                "lives_restore_time");
    using Orvanta::Ads::AdsRemoteKey;
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::crosspromo_on, 0, "crosspromo_on");
    // Read as a boolean this is on, as the value is 1; the two zeros around it read as off.
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::backfill_on, 1, "backfill_on");
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::prebinnding_on, 0, "prebinnding_on");
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::inter_start, 2, "inter_start");
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::ad_inter_placements_off,
                                         std::string("settings_close,continue_game"),
                                         "ad_inter_placements_off");
    OverrideAdsRemoteInfoKeyIfItPossible(AdsRemoteKey::reward_inter_delay, 30, "reward_inter_delay");
    co_return;
}

void FirebaseModuleValuesOverrideStage::OverrideCoreModuleRemoteInfoKeyIfItPossible(
    CoreModuleRemoteKey key, RemoteConfigValue::Value value, std::string keyText) {
    OverrideIfItPossible(ModuleRemoteValues::Defaults(), key, std::move(value), std::move(keyText));
}

void FirebaseModuleValuesOverrideStage::OverrideAdsRemoteInfoKeyIfItPossible(Orvanta::Ads::AdsRemoteKey key,
                                                                             RemoteConfigValue::Value value,
                                                                             std::string keyText) {
    OverrideIfItPossible(Orvanta::Ads::AdsRemoteInfo::Defaults(), key, std::move(value), std::move(keyText));
}

// With a token "a" for 5 on Google Play and none on iOS, the entry becomes
// "5":{"gp":"a","ios":""}.
std::string FirebaseModuleValuesOverrideStage::OnboardingGameEndEvents() const {
    engine::json::Document events = engine::json::Document::object();
    for (int milestone : kMilestones) {
        const std::string count = std::to_string(milestone);
        // Tokens set for 1 or 2 are ignored, and without a token object every milestone is still
        // listed, with empty tokens.
        const bool hasTokens = milestone >= kFirstMilestoneWithTokens && _tokens;
        engine::json::Document tokens = engine::json::Document::object();
        tokens["gp"] = hasTokens ? TokenOf(_tokens->GooglePlay, count) : "";
        tokens["ios"] = hasTokens ? TokenOf(_tokens->Ios, count) : "";
        // Entries go in by rising count, and the test expects that order in the text; sorting the
        // keys as text would put "10" before "2".
        events[count] = std::move(tokens);
    }
    return engine::json::Dump(events);
}

}  // namespace Client::Loading
