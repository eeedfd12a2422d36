#include "app/ClientLifetimeScope.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/loading/FeaturesServiceInitializeStage.h"
#include "app/loading/FirebaseModuleValuesOverrideStage.h"
#include "app/loading/InitProvidersFoldersLoadingStage.h"
#include "app/loading/InitializeAnalyticsLoadingStage.h"
#include "app/loading/LoadGameProgressStage.h"
#include "app/loading/SetupAppParametersLoadingStage.h"
#include "app/loading/SetupStartupParametersLoadingStage.h"
#include "app/loading/SetupUserIdLoadingStage.h"
#include "app/loading/UserDataServiceInitializeStage.h"
#include "app/loading/WaitForDataLoadingStage.h"
#include "app/remoteconfig/RemoteInfo.h"
#include "app/tools/WindowsAnalyticsService.h"
#include "core/container/ContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "keyboard/input/InputHandler.h"
#include "model/progress/ProgressListDataModel.h"
#include "modules/PackagedContent.h"
#include "modules/SettingsAsset.h"
#include "services/keyboard/KeyboardTypeChangeService.h"
#include "services/progress/ProgressDataService.h"
#include "services/progress/RealTimeNewDayCheckService.h"
#include "services/providers/BotsDataProvider.h"
#include "services/providers/ServerRequestControlHeadersService.h"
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
    RegisterSounds(builder);
    RegisterSingleton<ClientMigration::Scripts::InputHandler>(builder);
    RegisterAnalyticsServices(builder);
    RegisterLoadingStages(builder);
    RegisterDataProviders(builder);
    RegisterDataModels(builder);
    RegisterDataServices(builder);
    RegisterGameServices(builder);
}

void ClientLifetimeScope::RegisterAnalyticsServices(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Analytics::AnalyticsManager>(builder);
    RegisterSingleton<Analytics::WindowsAnalyticsService>(builder);
}

// The registration order does not decide the run order: the loader sorts the stages by priority.
void ClientLifetimeScope::RegisterLoadingStages(engine::di::ContainerBuilder& builder) {
    using namespace Loading;
    RegisterSingleton<SetupStartupParametersLoadingStage>(builder);
    RegisterSingleton<SetupAppParametersLoadingStage>(builder);
    RegisterSingleton<InitializeAnalyticsLoadingStage>(builder);
    RegisterSingleton<FirebaseModuleValuesOverrideStage>(builder);
    RegisterAttributionTokens(builder);
    RegisterSingleton<FeaturesServiceInitializeStage>(builder);
    RegisterSingleton<InitProvidersFoldersLoadingStage>(builder);
    RegisterSingleton<LoadGameProgressStage>(builder);
    RegisterSingleton<SetupUserIdLoadingStage>(builder);
    RegisterSingleton<UserDataServiceInitializeStage>(builder);
    RegisterSingleton<WaitForDataLoadingStage>(builder);
}

void ClientLifetimeScope::RegisterDataProviders(engine::di::ContainerBuilder& builder) {
    using namespace DataManger::AppDataProvider;
    RegisterSingleton<ServerRequestControlHeadersService>(builder);
    RegisterSingleton<LevelsDataProvider>(builder);
    RegisterSingleton<ProgressDataProvider>(builder);
    RegisterSingleton<AssetsDataProvider>(builder);
    RegisterSingleton<UserDataProvider>(builder);
    RegisterSingleton<BotsDataProvider>(builder);
}

void ClientLifetimeScope::RegisterDataModels(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<DataModels::ProgressListDataModel>(builder);
}

void ClientLifetimeScope::RegisterDataServices(engine::di::ContainerBuilder& builder) {
    using namespace Scripts::DataManger::Services;
    RegisterSingleton<FeaturesStateService>(builder);
    RegisterSingleton<UserDataService>(builder);
    RegisterSingleton<ProgressDataService>(builder);
    RegisterSingleton<KeyboardTypeChangeService>(builder);
}

void ClientLifetimeScope::RegisterGameServices(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Currencies::DefaultHintCurrencyManager>(builder);
    RegisterSingleton<Currencies::FiftyFiftyHintCurrencyManager>(builder);
    RegisterSingleton<Scripts::DataManger::Services::RealTimeNewDayCheckService>(builder);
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
    Modules::SettingsAsset<Loading::OnboardingAttributionTokens>::RegisterAssetType(
        kOnboardingAttributionTokens);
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
