#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "ads/AdsRemoteInfo.h"
#include "app/loading/OnboardingAttributionTokens.h"
#include "core/loader/ALoadingStage.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Client::Loading {

// 200: puts the game's own defaults in place of some of the core module's, before the module registers its
// table at 300, so the registered defaults are the game's for the rest of the run.
class FirebaseModuleValuesOverrideStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<OnboardingAttributionTokens>;

    static constexpr int PRIORITY = 200;

    explicit FirebaseModuleValuesOverrideStage(std::shared_ptr<OnboardingAttributionTokens> tokens);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

    // Replaces the core module's default of the key with a new one of the given value and key text, when the
    // table holds the key; otherwise the table is left as it is.
    static void OverrideCoreModuleRemoteInfoKeyIfItPossible(
        Orvanta::RemoteConfig::CoreModuleRemoteKey key, Orvanta::RemoteConfig::RemoteConfigValue::Value value,
        std::string keyText);
    // The same for the ads module's defaults.
    static void OverrideAdsRemoteInfoKeyIfItPossible(Orvanta::Ads::AdsRemoteKey key,
                                                     Orvanta::RemoteConfig::RemoteConfigValue::Value value,
                                                     std::string keyText);

    // The onboarding milestones as compact JSON: each completed-level count to its "gp" and "ios" tokens.
    std::string OnboardingGameEndEvents() const;

  private:
    std::shared_ptr<OnboardingAttributionTokens> _tokens;
};

}  // namespace Client::Loading
