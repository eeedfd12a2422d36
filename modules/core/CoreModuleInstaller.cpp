/*
 * Describes the framework's services to the dependency container. LoadResourcesAsync has to finish
 * before Install runs, because it stores the window manager that Install registers. Install then
 * adds the configuration and the general services itself and passes the same builder through one
 * helper for each area, such as analytics, loading stages or audio. The helpers only add
 * registrations and look nothing up, so none needs the result of another.
 */
#include "modules/core/CoreModuleInstaller.h"

#include <utility>

#include "ads/AdsDefaultController.h"
#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "core/loader/GameLoader.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/ApplicationPauseExecute.h"
#include "data/models/LoadBinaryDataModelsLoadingStage.h"
#include "data/models/LoadPlayerPrefsDataModelsLoadingStage.h"
#include "data/providers/ServerDataProvider.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Await.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/currencies/CurrenciesManager.h"
#include "gameplay/lives/LivesController.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "modules/core/SessionManagerInjector.h"
#include "modules/core/StartupParameters.h"
#include "modules/core/stages/AnalyticsStages.h"
#include "modules/core/stages/FirebaseStages.h"
#include "modules/core/stages/FrameworkStages.h"
#include "modules/core/stages/GameServiceStages.h"
#include "modules/core/stages/LocalizationStages.h"
#include "modules/core/stages/ServerStages.h"
#include "modules/core/stages/ShowGdprLoadingStage.h"
#include "modules/tools/anr/ANRCatcherInitializingStage.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/analytics/services/AdjustTokensService.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "platform/analytics/services/OnboardingAnalytics.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/screen/Screen.h"
#include "ui/vibration/VibrationManagerAndroid.h"

namespace Modules::Core {

using engine::di::ContainerBuilder;
using engine::di::OnSceneLoad;
using Orvanta::Core::Tools::Extensions::AsImplementedInterfaces;
using Orvanta::Core::Tools::Extensions::RegisterSingleton;

// Takes a share in the configuration, which Install later registers as a ready instance.
CoreModuleInstaller::CoreModuleInstaller(std::shared_ptr<CoreConfig> config) : _config(std::move(config)) {}

// A coroutine: it starts the load of the "WindowsManager" template and gives control back to the
// caller until the load is done.
engine::Task<> CoreModuleInstaller::LoadResourcesAsync(engine::CancellationToken token) {
    auto request = engine::Resources::LoadAsync<Orvanta::UI::WindowsManager>("WindowsManager");
    // The token is passed along so that the wait can be cancelled; the asset is read only after
    // this line has completed.
    co_await engine::AwaitOperation(request, token);
    // Kept in a member because Install receives nothing but the builder.
    _windowsManager = request->Asset().get();
}

void CoreModuleInstaller::Install(ContainerBuilder& builder) {
    // Registers the object that already exists, so the container hands out the configuration as
    // loaded and does not construct a new one with default values.
    auto config = builder.RegisterInstance(_config);
    // Lets a service ask for an interface such as IServerListConfig and receive this configuration
    // without depending on CoreConfig.
    AsImplementedInterfaces(config);
    RegisterSingleton<Orvanta::UI::Screen>(builder);
    RegisterSingleton<Orvanta::Core::Container::InstantiateManager>(builder);
    // The container is given a new copy, so the loaded template itself is not used as the live
    // manager. Keep is the scene-load option, for an object that must outlast a change of scene.
    builder.RegisterComponentInNewCopy(_windowsManager, OnSceneLoad::Keep);
    // This component has no template to copy, so it is placed on a new object of the given name.
    builder.RegisterComponentOnNewObject<Orvanta::Core::Tools::ApplicationPauseExecute>(
        "ApplicationPauseExecute", OnSceneLoad::Keep);
    RegisterSingleton<Orvanta::Modules::Loader::GameLoader>(builder);
    RegisterSingleton<Orvanta::Core::DataManager::Provider::ServerDataProvider>(builder);
    RegisterAnalytics(builder);
    RegisterVibrationWrapper(builder);
    RegisterParameterProviders(builder);
    RegisterSignaling(builder);
    RegisterLoadingStages(builder);
    RegisterAudio(builder);
    RegisterCurrencies(builder);
    RegisterLives(builder);
    RegisterAdsController(builder);
    RegisterSingleton<SessionManagerInjector>(builder);
}

// The using directives in these helpers sit inside the functions, so that the names of one area do
// not mix with those of another.
void CoreModuleInstaller::RegisterAnalytics(ContainerBuilder& builder) {
    using namespace Orvanta::Analytics::Services;
    RegisterSingleton<GameEconomyAnalytics>(builder);
    RegisterSingleton<LevelProgressionAnalytics>(builder);
    RegisterSingleton<OnboardingAnalytics>(builder);
    RegisterSingleton<AdjustTokensService>(builder);
}

void CoreModuleInstaller::RegisterVibrationWrapper(ContainerBuilder& builder) {
    using Orvanta::UI::VibrationManagerAndroid;
    // Calls the builder directly instead of the RegisterSingleton helper, in order to spell out
    // the two types it can be resolved by: the interface, which keeps users free of the Android
    // class, and the class itself.
    builder.RegisterSingleton<VibrationManagerAndroid>().As<Orvanta::UI::IVibrationManager>().AsSelf();
}

void CoreModuleInstaller::RegisterParameterProviders(ContainerBuilder& builder) {
    RegisterSingleton<Orvanta::Core::Loading::StartupParametersProvider>(builder);
    RegisterSingleton<Orvanta::Analytics::AnalyticsParametersProvider>(builder);
}

// Each signal has its own producer class, so a new signal needs its own line here.
void CoreModuleInstaller::RegisterSignaling(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Signaling::Base;
    RegisterSingleton<LevelStartedSignalProducer>(builder);
    RegisterSingleton<LevelCompletedSignalProducer>(builder);
    RegisterSingleton<MainMenuOpenedSignalProducer>(builder);
}

// Makes the loading stages available from the container; no stage is run here. A new stage has to
// be added to this list to be registered by this installer.
void CoreModuleInstaller::RegisterLoadingStages(ContainerBuilder& builder) {
    using namespace OrvantaModules::Loading;
    namespace Loading = Orvanta::Core::Loading;
    RegisterSingleton<InitializeDataManagerLoadingStage>(builder);
    // Loading is the alias declared above for Orvanta::Core::Loading. The using directive opens a
    // different namespace, OrvantaModules::Loading, whose stages are written without a prefix.
    RegisterSingleton<Loading::DataModel::LoadPlayerPrefsDataModelsLoadingStage>(builder);
    RegisterSingleton<Loading::DataModel::LoadBinaryDataModelsLoadingStage>(builder);
    RegisterSingleton<InitializeServerProviderLoadingStage>(builder);
    RegisterSingleton<InitializeDefaultCultureInfoLoadingStage>(builder);
    RegisterSingleton<InitializeStatusBarWrapperLoadingStage>(builder);
    RegisterSingleton<InitializeEngineThreadDispatcherLoadingStage>(builder);
    RegisterSingleton<InitializeMainTimerLoadingStage>(builder);
    RegisterSingleton<InitializeVersionManagerLoadingStage>(builder);
    RegisterSingleton<InitializeLocalizationLoadingStage>(builder);
    RegisterSingleton<PreInitializeAnalyticsManagerLoadingStage>(builder);
    RegisterSingleton<ConfigureAdsManagerLoadingStage>(builder);
    RegisterSingleton<Loading::Stages::InitializeAudioManagerLoadingStage>(builder);
    RegisterSingleton<InitializeFirebaseLoadingStage>(builder);
    RegisterSingleton<InitializeRemoteConfigLoadingStage>(builder);
    RegisterSingleton<WaitForLocalizationLoadingLoadingStage>(builder);
    RegisterSingleton<InitializeAnalyticsManagerLoadingStage>(builder);
    RegisterSingleton<InitializeCrashlyticsLoadingStage>(builder);
    RegisterSingleton<WaitForeRemoteConfigInitializationLoadingStage>(builder);
    // This registers the catcher; its initializing stage is a separate class with a line of its
    // own below, and both are needed.
    RegisterSingleton<Orvanta::Tools::ANRCatcher::ANRCatcher>(builder);
    RegisterSingleton<Orvanta::Tools::ANRCatcher::Loading::ANRCatcherInitializingStage>(builder);
    RegisterSingleton<ShowGdprLoadingStage>(builder);
    RegisterSingleton<Loading::ServerDataProviderLoadingStage>(builder);
    RegisterSingleton<Loading::InitializeLivesLoadingStage>(builder);
}

void CoreModuleInstaller::RegisterAudio(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Audio;
    RegisterSingleton<AudioManager>(builder);
    RegisterSingleton<SoundsLibrary>(builder);
    // DataModel is found here through the using directive, as Orvanta::Core::Audio::DataModel; it
    // is not the DataModel namespace used for the loading stages.
    RegisterSingleton<DataModel::AudioManagerDataModel>(builder);
}

void CoreModuleInstaller::RegisterCurrencies(ContainerBuilder& builder) {
    RegisterSingleton<Orvanta::Core::Currencies::CurrenciesManager>(builder);
    RegisterSingleton<Orvanta::Core::Coins::CoinCurrencyManager>(builder);
}

// LivesCurrencyManager is registered here and not in RegisterCurrencies. A change to lives
// therefore concerns this function and InitializeLivesLoadingStage in RegisterLoadingStages.
void CoreModuleInstaller::RegisterLives(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Lives;
    RegisterSingleton<LivesController>(builder);
    RegisterSingleton<LivesCurrencyManager>(builder);
    RegisterSingleton<LivesDataModel>(builder);
}

// Holds a single service, but stays a step of its own so that Install reads as a list of areas.
void CoreModuleInstaller::RegisterAdsController(ContainerBuilder& builder) {
    RegisterSingleton<Orvanta::Ads::AdsDefaultController>(builder);
}

}  // namespace Modules::Core
