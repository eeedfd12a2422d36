/*
 * Describes the game's object graph to the dependency container and prepares the packaged assets
 * that the graph is built from. The resource folders, the asset types and the mock-up ads choice
 * must be in place before the "ClientLifetimeScope" template is made, because Configure loads
 * configuration assets straight away. Making the template adds the scope component with its module
 * list; Configure then passes one builder through the Register methods. Most entries only say how
 * to make an object later, while the gameplay sets and the configuration objects are created on
 * the spot.
 */
#include "app/ClientLifetimeScope.h"

#include "ads/engine/module/AdsEngineModule.h"
#include "ads/mockup/MockupAdsDisableService.h"
#include "ads/mockup/MockupAdsPlatform.h"
#include "app/WindowTemplates.h"
#include "app/ads/ClientAdsController.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/BannerAnalyticsService.h"
#include "app/analytics/CpaConditionMetAnalyticsService.h"
#include "app/analytics/EraseDataAnalytics.h"
#include "app/analytics/ExitWindowAnalytics.h"
#include "app/analytics/GameOnboardingAnalytics.h"
#include "app/analytics/GameplayProgressionAnalytics.h"
#include "app/analytics/TutorialOnboardingAnalytics.h"
#include "app/competition/DailyCompetitionService.h"
#include "app/competition/DailyCompetitionSourcesOverServices.h"
#include "app/gameplay/DailyScreens.h"
#include "app/gameplay/GameScreens.h"
#include "app/gameplay/QuizScreens.h"
#include "app/gameplay/TutorialDataWhileUnplayable.h"
#include "app/gameplay/TutorialServices.h"
#include "app/loading/CheckSupportedLanguageStage.h"
#include "app/loading/CheckTutorialLoadingStage.h"
#include "app/loading/DeepLinkInitializeStage.h"
#include "app/loading/FacebookInitLoadingStage.h"
#include "app/loading/FeatureServicesStartUp.h"
#include "app/loading/FeaturesServiceInitializeStage.h"
#include "app/loading/FinalInitializationLoadingStage.h"
#include "app/loading/FirebaseModuleValuesOverrideStage.h"
#include "app/loading/FirstLaunchInitServerDependedServicesStage.h"
#include "app/loading/InitCpaAnalyticsLoadingStage.h"
#include "app/loading/InitLocalDataServicesLoadingStage.h"
#include "app/loading/InitProvidersFoldersLoadingStage.h"
#include "app/loading/InitServerDependedServicesStage.h"
#include "app/loading/InitializeAnalyticsLoadingStage.h"
#include "app/loading/LoadGameProgressStage.h"
#include "app/loading/LoadGameSceneLoadingStage.h"
#include "app/loading/RoutingFirstWindow.h"
#include "app/loading/SessionManagerLoadingStage.h"
#include "app/loading/SetupAppParametersLoadingStage.h"
#include "app/loading/SetupInstantiateManagerLoadingStage.h"
#include "app/loading/SetupStartupParametersLoadingStage.h"
#include "app/loading/SetupUserIdLoadingStage.h"
#include "app/loading/StartGameLoadingStage.h"
#include "app/loading/UserDataServiceInitializeStage.h"
#include "app/loading/WaitForDataLoadingStage.h"
#include "app/notifications/LocalNotificationManager.h"
#include "app/remoteconfig/RemoteInfo.h"
#include "core/container/ContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "gameplay/common/DailyGoalsEventsCollector.h"
#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "gameplay/lifecycle/Scope.h"
#include "gameplay/modes/DailyGameplay.h"
#include "gameplay/modes/DailyGameplayStateMachine.h"
#include "gameplay/modes/MainGameplay.h"
#include "gameplay/modes/MainGameplayStateMachine.h"
#include "gameplay/modes/QuizGameplay.h"
#include "gameplay/modes/QuizGameplayStateMachine.h"
#include "gametools/AssetsFabric.h"
#include "gametools/WindowsAnalyticsService.h"
#include "keyboard/input/InputHandler.h"
#include "migration/providers/MigrationAnalyticsProvider.h"
#include "migration/providers/MigrationDailyGoalsProvider.h"
#include "migration/providers/MigrationDailyProvider.h"
#include "migration/providers/MigrationKeyboardProvider.h"
#include "migration/providers/MigrationLeaderboardProvider.h"
#include "migration/providers/MigrationRemoteConfigProvider.h"
#include "migration/providers/MigrationThemeProvider.h"
#include "migration/providers/ReactLevelProgressProvider.h"
#include "migration/services/MigrationReactToEngineService.h"
#include "migration/services/ReactAnalyticsService.h"
#include "migration/states/MigrationReactToEngineState.h"
#include "migration/storage/AndroidLocalStorage.h"
#include "model/progress/ProgressListDataModel.h"
#include "modules/PackagedContent.h"
#include "modules/SettingsAsset.h"
#include "platform/analytics/device/AnalyticsDevice.h"
#include "platform/deeplinks/DeepLinksManager.h"
#include "screens/alerts/AlertPopupsBehaviorService.h"
#include "screens/routing/AppRouting.h"
#include "screens/routing/GameplayGameStarter.h"
#include "screens/routing/MenuServiceViews.h"
#include "screens/settings/ConsentSettings.h"
#include "screens/settings/SettingsService.h"
#include "screens/widgets/classes/ClassesPopups.h"
#include "screens/windows/GiftPopover.h"
#include "screens/windows/GiftSplashOpener.h"
#include "screens/windows/KnowledgeClassesWindow.h"
#include "screens/windows/LeaderboardWindow.h"
#include "screens/windows/LoadingWindow.h"
#include "services/classes/ClassesDataService.h"
#include "services/classes/ClassesServiceViews.h"
#include "services/daily/DailyService.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "services/deeplinks/DeepLinkDataService.h"
#include "services/hintsreward/HintsRewardService.h"
#include "services/images/FactImageService.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/interstitial/DynamicInterstitialDelayService.h"
#include "services/keyboard/KeyboardTypeChangeService.h"
#include "services/leaderboard/LeaderboardDataService.h"
#include "services/leaderboard/ThemesLeaderboardView.h"
#include "services/progress/ProgressDataService.h"
#include "services/progress/RealTimeNewDayCheckService.h"
#include "services/providers/BotsDataProvider.h"
#include "services/providers/ServerRequestControlHeadersService.h"
#include "services/quiz/QuizDataService.h"
#include "services/reload/AppReloadService.h"
#include "services/reload/ILoadingWindowOpener.h"
#include "services/statistics/StatisticsDataService.h"
#include "services/themes/ThemesDataService.h"
#include "services/user/GameplayUserData.h"
#include "tutorials/classes/FirstOpenClassesWindow.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/gameplay/TutorialGameplay.h"
#include "tutorials/gameplay/TutorialGameplayStateMachine.h"
#include "tutorials/locks/FirstLevelWithLocksCanvasTemplate.h"
#include "tutorials/locks/LockTutorials.h"
#include "tutorials/steps/TutorialStepFactory.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/localization/FontAsset.h"
#include "ui/localization/FontsSystem.h"

namespace Client {

namespace {
// These are the names the assets are loaded by, so they have to match the packaged content. A
// wrong name does not stop the start-up here: each loader below logs an error and carries on.
constexpr const char* kSoundsConfig = "SoundsConfig";
constexpr const char* kClassesConfig = "ClassesConfig";
// Used both to register the asset type and to load the asset, so the two cannot drift apart.
constexpr const char* kOnboardingAttributionTokens = "OnboardingAttributionTokens";

// One mode's gameplay set: its context, gameplay and state machine, made here once for the whole run, before
// any service. The machine and the gameplay take the same scope of the three; the container calls the
// machine's post-initialisation once it is built, which makes its states.
template <class TContext, class TGameplay, class TStateMachine>
void RegisterGameplaySet(engine::di::ContainerBuilder& builder) {
    // All three objects are made by hand because the scope needs every one of them at once. Left
    // to the container, the machine and the gameplay would each need a scope that already holds
    // the other.
    auto context = std::make_shared<TContext>();
    auto gameplay = std::make_shared<TGameplay>();
    auto stateMachine = std::make_shared<TStateMachine>();
    const Orvanta::Core::GameLifecycle::Gameplay::Scope scope(*stateMachine, *gameplay, *context);
    // Registered under the concrete class, which is the type the GameplayRouting factory asks for
    // when it collects the machines.
    builder.RegisterInstance(stateMachine).AsSelf().WithParameter(scope);
    builder.RegisterInstance(gameplay).AsSelf().WithParameter(scope);
    builder.RegisterInstance(context).AsSelf();
}

// A mode's machine as the routing holds it: without owning it. The root scope owns the machine for the run,
// and the machine's states hold the routers, so an owning hold from the routing would make a cycle that
// keeps both alive after the scope has gone.
template <class TStateMachine>
std::shared_ptr<TStateMachine> Unowned(const std::shared_ptr<TStateMachine>& stateMachine) {
    // This is the aliasing constructor with an empty owner: get() returns the machine, but
    // use_count() is 0 and destroying the pointer deletes nothing. It must not be used after the
    // root scope has released the machine, and a weak_ptr made from it counts as expired from the
    // start, so it cannot be used to check whether the machine is alive.
    return std::shared_ptr<TStateMachine>(std::shared_ptr<void>(), stateMachine.get());
}

}  // namespace

using Orvanta::Core::Tools::Extensions::RegisterSingleton;

namespace {
// Read in two places: when the module list is filtered and when Configure picks the platform. Both
// must see the same value. A change from false to true between them would register both ad
// platforms, and a change from true to false would register neither.
bool useMockupAds = false;
}  // namespace

// Applies to scopes made from the template afterwards; a scope already configured keeps the
// platform it was given.
void ClientLifetimeScope::UseMockupAds(bool use) {
    useMockupAds = use;
}

namespace {

// The module list without the ad engine while the mock-up platform stands in for it.
std::shared_ptr<Orvanta::Modules::ModuleConfigContainer> WithoutAdEngineForMockupAds(
    std::shared_ptr<Orvanta::Modules::ModuleConfigContainer> modules) {
    // A module list that failed to load is passed on as null, so this filter does not hide its
    // absence from the scope.
    if (!useMockupAds || !modules)
        return modules;
    // The filter works on a copy, so the loaded container keeps its full list and a later scope
    // without mock-up ads can still find the ad engine in it.
    auto kept = std::make_shared<Orvanta::Modules::ModuleConfigContainer>(*modules);
    // The cast matches the ad engine's configuration and any class derived from it. An empty entry
    // casts to null and is kept, and the remaining modules stay in their order.
    std::erase_if(kept->ModuleConfigs, [](const auto& config) {
        return std::dynamic_pointer_cast<Orvanta::AdsEngine::Module::AdsEngineModuleConfig>(config) !=
               nullptr;
    });
    return kept;
}

}  // namespace

void ClientLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    // The base registrations come first because later ones replace them. Moved to the end, this
    // call would give the default ads controller the last word.
    GameLifetimeScope::Configure(builder);
    // Registered after the core module's default controller, so it takes its place. Its platform is the ad
    // engine's facade (installed from the module list), or the mock-up platform's placeholders when asked
    // for.
    RegisterSingleton<Managers::ClientAdsController>(builder);
    // This is the other half of WithoutAdEngineForMockupAds: the module list has lost the ad
    // engine, so the facade and the disable service it would have supplied have to come from here.
    // Leaving out either one would leave its interface without a mock-up implementation.
    if (useMockupAds) {
        builder.RegisterSingleton<Orvanta::Ads::Mockup::MockupAdsPlatform>()
            .As<Orvanta::Ads::Base::IFacadePlatform>();
        builder.RegisterSingleton<Orvanta::Ads::Mockup::MockupAdsDisableService>()
            .As<Orvanta::Ads::IAdsDisableService>();
    }
    // One object serves both registrations, so code that asks for the default values and code that
    // asks for RemoteInfo share the same state.
    builder.RegisterInstance(std::make_shared<RemoteConfig::RemoteInfo>())
        .As<Orvanta::RemoteConfig::IRemoteDefaultValues<RemoteConfig::RemoteKey>>()
        .AsSelf();
    // Loads its asset during this call, as do RegisterDataServices and, through
    // RegisterLoadingStages, RegisterAttributionTokens. The resource root must therefore be set
    // before Configure runs, not merely before the first service is resolved.
    RegisterSounds(builder);
    RegisterSingleton<ClientMigration::Scripts::InputHandler>(builder);
    RegisterAnalyticsServices(builder);
    RegisterSingleton<Managers::LocalNotificationManager>(builder);
    RegisterSingleton<Orvanta::DeepLinks::DeepLinksManager>(builder);
    RegisterLoadingStages(builder);
    RegisterDataProviders(builder);
    RegisterDataModels(builder);
    RegisterDataServices(builder);
    RegisterGameServices(builder);
    RegisterRouting(builder);
    RegisterMainGameplay(builder);
    RegisterTutorialGameplay(builder);
    RegisterDailyGameplay(builder);
    RegisterQuizGameplay(builder);
    RegisterTutorials(builder);
    RegisterMigrationServices(builder);
}

// A class dropped from this list still compiles; the loss shows only at run time, when the
// container is asked for it or for something that takes it.
void ClientLifetimeScope::RegisterMigrationServices(engine::di::ContainerBuilder& builder) {
    namespace React = Scripts::React;
    RegisterSingleton<React::Data::AndroidLocalStorage>(builder);
    RegisterSingleton<React::Providers::ReactLevelProgressProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationAnalyticsProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationKeyboardProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationLeaderboardProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationRemoteConfigProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationThemeProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationDailyProvider>(builder);
    RegisterSingleton<React::Providers::Migrations::MigrationDailyGoalsProvider>(builder);
    RegisterSingleton<React::Services::ReactAnalyticsService>(builder);
    RegisterSingleton<React::Services::MigrationReactToEngineService>(builder);
    RegisterSingleton<React::States::MigrationReactToEngineState>(builder);
}

void ClientLifetimeScope::RegisterAnalyticsServices(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Analytics::AnalyticsManager>(builder);
    RegisterSingleton<Analytics::TutorialOnboardingAnalytics>(builder);
    RegisterSingleton<Analytics::GameplayProgressionAnalytics>(builder);
    RegisterSingleton<Analytics::GameOnboardingAnalytics>(builder);
    RegisterSingleton<Analytics::WindowsAnalyticsService>(builder);
    RegisterSingleton<Analytics::CpaConditionMetAnalyticsService>(builder);
    RegisterSingleton<Analytics::BannerAnalyticsService>(builder);
    RegisterSingleton<Analytics::ExitWindowAnalytics>(builder);
    // The full name is needed: inside Client, Analytics alone means the game's own namespace, and
    // this class comes from the shared platform code.
    RegisterSingleton<Orvanta::Analytics::AnalyticsDevice>(builder);
    RegisterSingleton<Analytics::EraseDataAnalytics>(builder);
}

// The registration order does not decide the run order: the loader sorts the stages by priority.
void ClientLifetimeScope::RegisterLoadingStages(engine::di::ContainerBuilder& builder) {
    using namespace Loading;
    RegisterSingleton<SessionManagerLoadingStage>(builder);
    RegisterSingleton<SetupStartupParametersLoadingStage>(builder);
    RegisterSingleton<SetupAppParametersLoadingStage>(builder);
    RegisterSingleton<InitializeAnalyticsLoadingStage>(builder);
    RegisterSingleton<FirebaseModuleValuesOverrideStage>(builder);
    // Not a stage but a plain settings object, placed among them for the stages that take it. It
    // is loaded now, while the scope is being configured, and not when the loader runs.
    RegisterAttributionTokens(builder);
    RegisterSingleton<FeaturesServiceInitializeStage>(builder);
    RegisterSingleton<InitCpaAnalyticsLoadingStage>(builder);
    RegisterSingleton<InitProvidersFoldersLoadingStage>(builder);
    RegisterSingleton<LoadGameProgressStage>(builder);
    RegisterSingleton<DeepLinkInitializeStage>(builder);
    RegisterSingleton<SetupUserIdLoadingStage>(builder);
    RegisterSingleton<UserDataServiceInitializeStage>(builder);
    RegisterSingleton<CheckSupportedLanguageStage>(builder);
    RegisterSingleton<InitLocalDataServicesLoadingStage>(builder);
    // The switchable services' start, shared by the two server-dependent stages.
    RegisterSingleton<FeatureServicesStartUp>(builder);
    RegisterSingleton<InitServerDependedServicesStage>(builder);
    RegisterSingleton<LoadGameSceneLoadingStage>(builder);
    RegisterSingleton<WaitForDataLoadingStage>(builder);
    RegisterSingleton<SetupInstantiateManagerLoadingStage>(builder);
    RegisterSingleton<FacebookInitLoadingStage>(builder);
    RegisterSingleton<RoutingFirstWindow>(builder);
    RegisterSingleton<StartGameLoadingStage>(builder);
    // Works from the same FeatureServicesStartUp object as InitServerDependedServicesStage, since
    // that helper is a singleton.
    RegisterSingleton<FirstLaunchInitServerDependedServicesStage>(builder);
    RegisterSingleton<CheckTutorialLoadingStage>(builder);
    RegisterSingleton<FinalInitializationLoadingStage>(builder);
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
    RegisterSingleton<ThemeImagesDataService>(builder);
    RegisterSingleton<ThemesDataService>(builder);
    // Also the completed-level count of the SDK modules (the rating prompt, the onboarding events).
    RegisterSingleton<UserDataService>(builder).As<Orvanta::Core::DataModel::ILevelsCompletedDataProvider>();
    // The board's view of the user record.
    RegisterSingleton<GameplayUserData>(builder);
    RegisterSingleton<ProgressDataService>(builder);
    RegisterSingleton<DailyService>(builder);
    RegisterSingleton<DailyGoalsService>(builder);
    RegisterSingleton<QuizDataService>(builder);
    RegisterSingleton<StatisticsDataService>(builder);
    // The class table is always registered. If the asset is missing, the error is logged and an
    // empty table takes its place, so the services that take it can still be built, only without
    // the packaged class data.
    auto classes = engine::Resources::Load<Scripts::Tools::Classes::ClassesConfig>(kClassesConfig);
    if (!classes) {
        engine::Log::Error(std::string("The class table \"") + kClassesConfig + "\" is missing.");
        classes = std::make_shared<Scripts::Tools::Classes::ClassesConfig>();
    }
    builder.RegisterInstance(classes);
    builder.RegisterSingleton<Scripts::Tools::AssetsFabric>();
    RegisterSingleton<ClassesFeaturesView>(builder);
    RegisterSingleton<ClassesQuizzesView>(builder);
    RegisterSingleton<ClassesDataService>(builder);
    // Also registered as TutorialDataService, so code that asks for the tutorial data by that type
    // gets this class without knowing it.
    RegisterSingleton<Gameplay::TutorialDataWhileUnplayable>(builder).As<Tutorials::TutorialDataService>();
    RegisterSingleton<ThemesLeaderboardView>(builder);
    RegisterSingleton<LeaderboardDataService>(builder);
    RegisterSingleton<KeyboardTypeChangeService>(builder);
    RegisterSingleton<FactImageService>(builder);
    RegisterSingleton<DeepLinkDataService>(builder);
    // The hint gift, also a source of local notifications, and the splash it opens.
    RegisterSingleton<Windows::GiftSplashOpener>(builder);
    RegisterSingleton<HintsRewardService>(builder);
}

void ClientLifetimeScope::RegisterGameServices(engine::di::ContainerBuilder& builder) {
    using namespace Services::Reload;
    using namespace Scripts::DataManger::Services;
    RegisterSingleton<DynamicInterstitialDelayService>(builder);
    // The reload reaches the game's loading window through the opener.
    builder.RegisterSingleton<LoadingWindowOpener<Windows::LoadingWindow>>().As<ILoadingWindowOpener>();
    // The services reach the windows above them through their sources.
    using Client::Services::Windows::IWindowSource;
    using Client::Services::Windows::WindowSource;
    // Each pair joins the abstract window a service knows to the concrete window the game shows.
    // Consumers ask for IWindowSource of the abstract type, so a window can be replaced by
    // changing the second argument alone. A new abstract window needs its own pair here, or its
    // source cannot be resolved.
    builder.RegisterSingleton<WindowSource<ALeaderboardWindow, Windows::LeaderboardWindow>>()
        .As<IWindowSource<ALeaderboardWindow>>();
    builder.RegisterSingleton<WindowSource<AKnowledgeClassesWindow, Windows::KnowledgeClassesWindow>>()
        .As<IWindowSource<AKnowledgeClassesWindow>>();
    builder.RegisterSingleton<WindowSource<AProgressClassesPopup, Widgets::ProgressClassesPopup>>()
        .As<IWindowSource<AProgressClassesPopup>>();
    builder
        .RegisterSingleton<WindowSource<ACongratulationClassesPopup, Widgets::CongratulationClassesPopup>>()
        .As<IWindowSource<ACongratulationClassesPopup>>();
    RegisterSingleton<AppReloadService>(builder);
    // One singleton under two types: a setting changed through the interface is seen by code that
    // holds the class itself.
    RegisterSingleton<Scripts::Game::SettingsService>(builder).As<Scripts::Game::ISettingsService>().AsSelf();
    // Registered under its interface with no AsSelf, so consumers should take IConsentSettings and
    // not the class.
    builder.RegisterSingleton<Scripts::Game::ConsentSettings>().As<Scripts::Game::IConsentSettings>();
    RegisterSingleton<Managers::DailyCompetitionSources>(builder);
    RegisterSingleton<Managers::DailyCompetitionService>(builder);
    RegisterSingleton<Currencies::DefaultHintCurrencyManager>(builder);
    RegisterSingleton<Currencies::FiftyFiftyHintCurrencyManager>(builder);
    RegisterSingleton<Scripts::Services::HintNotificationHelper>(builder);
    RegisterSingleton<Scripts::Services::DailyGoalsEventsCollector>(builder);
    RegisterSingleton<Scripts::Services::AlertPopupsBehaviorService>(builder)
        .As<Scripts::Services::IAlertPopups>()
        .AsSelf();
    RegisterSingleton<RealTimeNewDayCheckService>(builder);
    // The levels' screens.
    RegisterSingleton<Gameplay::GameScreens>(builder);
    RegisterSingleton<Gameplay::QuizScreens>(builder);
    // The concrete type matters here: the GameplayRouting factory resolves DailyScreens by class
    // in order to hand it the routing.
    RegisterSingleton<Gameplay::DailyScreens>(builder).AsSelf();
    RegisterSingleton<Gameplay::TutorialOnboarding>(builder);
    RegisterSingleton<Gameplay::TutorialNotifications>(builder);
}

// The routers, with the menu's views of the services and its gift pop-over. Each mode starts on its own
// machine.
void ClientLifetimeScope::RegisterRouting(engine::di::ContainerBuilder& builder) {
    using namespace Routing;
    using Scripts::DataManger::Services::UserDataService;
    RegisterSingleton<ThemesMenuView>(builder);
    RegisterSingleton<GameplayGameStarter>(builder);
    RegisterSingleton<ProgressMenuView>(builder);
    RegisterSingleton<FeaturesMenuView>(builder);
    RegisterSingleton<Windows::GiftPopover>(builder);
    RegisterSingleton<MenuRouting>(builder);
    RegisterSingleton<AppRouting>(builder);
    RegisterSingleton<DeeplinkRouting>(builder);
    // A factory is used instead of plain constructor injection for two reasons: the machines have
    // to be wrapped by Unowned, and DailyScreens must be given the finished routing. Injecting the
    // machines directly would bring back the ownership cycle that Unowned avoids.
    builder
        .RegisterSingleton<GameplayRouting>([](engine::di::IObjectResolver& resolver) {
            auto routing = std::make_shared<GameplayRouting>(
                Unowned(resolver.Resolve<GameLifecycle::Modes::MainGameplayStateMachine>()),
                Unowned(resolver.Resolve<GameLifecycle::Modes::QuizGameplayStateMachine>()),
                Unowned(resolver.Resolve<GameLifecycle::Modes::DailyGameplayStateMachine>()),
                Unowned(resolver.Resolve<GameLifecycle::Tutorials::TutorialGameplayStateMachine>()),
                resolver.Resolve<UserDataService>());
            // The screens get the routing through a setter once it exists, so they need not ask
            // for it in their constructor. The link is a side effect of the first resolve of
            // GameplayRouting; until then this factory has not connected the two. As the routing
            // is a singleton, this happens once per container.
            resolver.Resolve<Gameplay::DailyScreens>()->SetRouting(routing);
            return routing;
        })
        .As<Scripts::DataManger::Services::IQuizGameRouting>()
        .AsSelf();
    RegisterSingleton<NotificationsRouting>(builder);
    RegisterSingleton<OpsRouting>(builder);
}

// The four mode methods differ only in the types they give the shared template. The
// GameplayRouting factory resolves all four machines, so removing one set also breaks the routing
// of the other three modes.
void ClientLifetimeScope::RegisterMainGameplay(engine::di::ContainerBuilder& builder) {
    using namespace GameLifecycle;
    RegisterGameplaySet<Data::MainGameplayContext, Modes::MainGameplay, Modes::MainGameplayStateMachine>(
        builder);
}

// The local alias makes Tutorials mean the gameplay namespace in this method; elsewhere in this
// scope the same short name is used for tutorial data and for the lock pop-ups.
void ClientLifetimeScope::RegisterTutorialGameplay(engine::di::ContainerBuilder& builder) {
    namespace Tutorials = GameLifecycle::Tutorials;
    RegisterGameplaySet<GameLifecycle::Data::TutorialGameplayContext, Tutorials::TutorialGameplay,
                        Tutorials::TutorialGameplayStateMachine>(builder);
}

void ClientLifetimeScope::RegisterDailyGameplay(engine::di::ContainerBuilder& builder) {
    using namespace GameLifecycle;
    RegisterGameplaySet<Data::DailyGameplayContext, Modes::DailyGameplay, Modes::DailyGameplayStateMachine>(
        builder);
}

void ClientLifetimeScope::RegisterQuizGameplay(engine::di::ContainerBuilder& builder) {
    using namespace GameLifecycle::Modes;
    // The quiz context lives in Modes beside its gameplay, while the contexts of the other three
    // modes come from Data.
    RegisterGameplaySet<QuizGameplayContext, QuizGameplay, QuizGameplayStateMachine>(builder);
}

// The game's tutorials, which the tutorial module (installed from its configuration) checks in this order:
// the four lock pop-ups, then the classes pop-up.
void ClientLifetimeScope::RegisterTutorials(engine::di::ContainerBuilder& builder) {
    namespace Locks = Scripts::Tutorials::LockTypes;
    // All of these share the ITutorial interface, so the module receives them as a list in
    // registration order. Unlike the loading stages, moving a line here changes behaviour: a
    // tutorial placed higher is checked earlier.
    RegisterSingleton<Locks::FirstLevelWithOneLetter::FirstLevelWithOneLetter>(builder)
        .As<Orvanta::Tutorials::ITutorial>();
    RegisterSingleton<Locks::FirstLevelWithTwoLetters::FirstLevelWithTwoLetters>(builder)
        .As<Orvanta::Tutorials::ITutorial>();
    RegisterSingleton<Locks::FirstLevelWithOneLetterAndQuestion::FirstLevelWithOneLetterAndQuestion>(builder)
        .As<Orvanta::Tutorials::ITutorial>();
    RegisterSingleton<Locks::FirstLevelWithTwoLettersAndQuestion::FirstLevelWithTwoLettersAndQuestion>(
        builder)
        .As<Orvanta::Tutorials::ITutorial>();
    RegisterSingleton<Scripts::Tutorials::Classes::FirstOpenClassesWindow>(builder)
        .As<Orvanta::Tutorials::ITutorial>();
    // The first level's lesson, whose steps the tutorial gameplay makes on each load.
    RegisterSingleton<Scripts::Data::Tutorials::TutorialStepFactory>(builder);
}

void ClientLifetimeScope::RegisterAttributionTokens(engine::di::ContainerBuilder& builder) {
    using Tokens = Modules::SettingsAsset<Loading::OnboardingAttributionTokens>;
    // Starts from default tokens and overwrites them if the asset is found. The registration below
    // therefore always has an object to give, and a missing asset costs the configured values but
    // not the start-up.
    auto tokens = std::make_shared<Loading::OnboardingAttributionTokens>();
    if (auto asset = engine::Resources::Load<Tokens>(kOnboardingAttributionTokens))
        *tokens = asset->Settings;
    else
        engine::Log::Error(std::string("The attribution tokens \"") + kOnboardingAttributionTokens +
                           "\" are missing.");
    builder.RegisterInstance(tokens);
}

void ClientLifetimeScope::RegisterSounds(engine::di::ContainerBuilder& builder) {
    // Unlike the class table and the attribution tokens, a missing sound configuration gets no
    // default: the error is logged and this method registers nothing. Code that requires a
    // SoundsConfig then has none from here.
    if (auto sounds = engine::Resources::Load<Orvanta::Core::Audio::SoundsConfig>(kSoundsConfig))
        builder.RegisterInstance(sounds);
    else
        engine::Log::Error(std::string("The sound configuration \"") + kSoundsConfig + "\" is missing.");
}

// Must run before a scope is made, because Configure loads several of the asset types registered
// here. It only registers types and templates; the scope itself is not built until its template is
// used.
void RegisterPackagedContent() {
    // The qualifier is essential: without it the name would mean this very function, which would
    // then call itself without end.
    Modules::RegisterPackagedContent();
    Orvanta::Localizations::FontAsset::RegisterAssetType();
    Orvanta::Localizations::FontsSystem::RegisterAssetType();
    Scripts::Tools::Classes::ClassesConfig::RegisterAssetType();
    // SettingsAsset is a template that can wrap different settings, so this use passes its asset
    // name explicitly.
    Modules::SettingsAsset<Loading::OnboardingAttributionTokens>::RegisterAssetType(
        kOnboardingAttributionTokens);
    RegisterWindowTemplates();
    Scripts::Tutorials::LockTypes::RegisterFirstLevelWithLocksCanvasTemplate();
    // The drawn banner takes its height from the platform's own constant, which keeps the picture
    // and the platform's figure equal. The templates are registered whether or not mock-up ads are
    // on, so UseMockupAds may still be called after this function.
    Orvanta::Ads::Mockup::RegisterMockupAdsTemplates(Orvanta::Ads::Mockup::MockupAdsPlatform::kBannerPixels);
    Orvanta::AdsEngine::Module::AdsEngineModuleConfig::RegisterAssetType();
    // The body runs when the template is made, not when it is registered. The module list is
    // loaded and the mock-up flag read at that moment, so both the resource root and the flag can
    // be set after this line, but not after the scope has been created.
    engine::Resources::RegisterTemplate("ClientLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<ClientLifetimeScope>(WithoutAdEngineForMockupAds(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer")));
    });
}

// Sets both roots from one folder, so that they always point into the same package. Call it before
// anything is loaded through Resources, including the assets Configure needs.
void UsePackagedFolders(const std::string& resourcesFolder) {
    engine::Resources::SetRoot(resourcesFolder);
    // With "data" as the resources folder, the streaming root becomes "data/StreamingAssets".
    engine::StreamingAssets::SetRoot(resourcesFolder + "/StreamingAssets");
}

}  // namespace Client
