#include "app/ClientLifetimeScope.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/loading/FirebaseModuleValuesOverrideStage.h"
#include "app/loading/InitializeAnalyticsLoadingStage.h"
#include "app/loading/SetupStartupParametersLoadingStage.h"
#include "app/remoteconfig/RemoteInfo.h"
#include "core/container/ContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "keyboard/input/InputHandler.h"
#include "model/progress/ProgressListDataModel.h"
#include "modules/PackagedContent.h"
#include "modules/SettingsAsset.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/localization/FontAsset.h"
#include "ui/localization/FontsSystem.h"

namespace Client {

namespace {
constexpr const char* kSoundsConfig = "SoundsConfig";
constexpr const char* kOnboardingAttributionTokens = "OnboardingAttributionTokens";
}  // namespace

using Orvanta::Core::Tools::Extensions::RegisterSingleton;

void ClientLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    GameLifetimeScope::Configure(builder);
    builder.RegisterInstance(std::make_shared<RemoteConfig::RemoteInfo>())
        .As<Orvanta::RemoteConfig::IRemoteDefaultValues<RemoteConfig::RemoteKey>>()
        .AsSelf();
    RegisterAnalyticsServices(builder);
    RegisterLoadingStages(builder);
    RegisterDataModels(builder);
    RegisterInput(builder);
    RegisterSounds(builder);
}

void ClientLifetimeScope::RegisterAnalyticsServices(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Analytics::AnalyticsManager>(builder);
}

void ClientLifetimeScope::RegisterLoadingStages(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Loading::SetupStartupParametersLoadingStage>(builder);
    RegisterSingleton<Loading::InitializeAnalyticsLoadingStage>(builder);
    RegisterSingleton<Loading::FirebaseModuleValuesOverrideStage>(builder);
    RegisterAttributionTokens(builder);
}

void ClientLifetimeScope::RegisterAttributionTokens(engine::di::ContainerBuilder& builder) {
    using Tokens = Modules::SettingsAsset<Loading::OnboardingAttributionTokens>;
    auto tokens = std::make_shared<Loading::OnboardingAttributionTokens>();
    if (auto asset = engine::Resources::Load<Tokens>(kOnboardingAttributionTokens))
        *tokens = asset->Settings;
    else
        engine::Log::Error(std::string("The attribution tokens \"") + kOnboardingAttributionTokens +
                           "\" are missing.");
    builder.RegisterInstance(tokens);
}

void ClientLifetimeScope::RegisterDataModels(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<DataModels::ProgressListDataModel>(builder);
}

void ClientLifetimeScope::RegisterInput(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<ClientMigration::Scripts::InputHandler>(builder);
}

void ClientLifetimeScope::RegisterSounds(engine::di::ContainerBuilder& builder) {
    if (auto sounds = engine::Resources::Load<Orvanta::Core::Audio::SoundsConfig>(kSoundsConfig))
        builder.RegisterInstance(sounds);
    else
        engine::Log::Error(std::string("The sound configuration \"") + kSoundsConfig + "\" is missing.");
}

void RegisterPackagedContent() {
    Modules::RegisterPackagedContent();
    Orvanta::Localizations::FontAsset::RegisterAssetType();
    Orvanta::Localizations::FontsSystem::RegisterAssetType();
    Modules::SettingsAsset<Loading::OnboardingAttributionTokens>::RegisterAssetType(kOnboardingAttributionTokens);
    engine::Resources::RegisterTemplate("ClientLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<ClientLifetimeScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer"));
    });
}

void UsePackagedFolders(const std::string& resourcesFolder) {
    engine::Resources::SetRoot(resourcesFolder);
    engine::StreamingAssets::SetRoot(resourcesFolder + "/StreamingAssets");
}

}  // namespace Client
