/*
 * Builds a root scope from asset files in a temporary folder and checks what the core module put
 * into its container. The fixture writes the assets and registers the packaged templates, then
 * BuildRootScope clones a scope template, waits for its resources and builds the container, in
 * that order, before a test resolves services from it. The remaining tests leave that route: one
 * builds a scope without packaged templates, one cancels the installer's load task directly, and
 * one loads a broken configuration list.
 */
#include "modules/core/CoreModuleInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/container/ContainerExtensions.h"
#include "core/container/GameLifetimeScope.h"
#include "core/container/InstantiateManager.h"
#include "core/loader/GameLoader.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/ApplicationPauseExecute.h"
#include "data/models/ILevelsCompletedDataProvider.h"
#include "data/providers/ServerDataProvider.h"
#include "engine/di/ResolutionError.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/object/Lifetime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/currencies/CurrenciesManager.h"
#include "gameplay/lives/LivesController.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "modules/PackagedContent.h"
#include "modules/core/StartupParameters.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/analytics/services/AdjustTokensService.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "platform/analytics/services/OnboardingAnalytics.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/screen/Screen.h"
#include "ui/vibration/VibrationManagerAndroid.h"

namespace Modules::Core {
namespace {

using engine::di::IObjectResolver;
using Orvanta::Core::Container::GameLifetimeScope;

// The two token tables share the key "level_won" but hold different values, so a test can tell
// from the token which table was read. Keys and values pair up by position.
constexpr const char* kCoreConfig = R"({
    "$type": "CoreConfig",
    "AppVersion": 7,
    "ServerDefaultUrls": ["https://content.example/"],
    "_adjustTokensAndroid": {"m_keys": ["level_won"], "m_values": ["android-token"]},
    "_adjustTokensIOS": {"m_keys": ["level_won"], "m_values": ["ios-token"]}
})";

// The root scope as the program makes it: from the packaged templates and data assets of a resources folder.
class CoreModuleInstallerTest : public engine::testing::AppFixture {
  protected:
    // The list names CoreConfig before that file is written. This works because the list is loaded
    // later, when BuildRootScope or a test asks for it.
    void SetUp() override {
        // The root is static state, so it has to point at this test's own folder before anything
        // is loaded.
        engine::Resources::SetRoot(resources.Path().string());
        RegisterPackagedContent();
        Write("ModuleConfigContainer.asset",
              R"({"$type": "ModuleConfigContainer", "ModuleConfigs": ["CoreConfig"]})");
        Write("CoreConfig.asset", kCoreConfig);
    }

    // The name carries the extension here but not when loading: Write("Broken.asset", ...) is read
    // back with Load("Broken").
    void Write(const std::string& name, const std::string& text) {
        engine::io::WriteAllText(resources / name, text);
    }

    // The game's levels-completed count, which the onboarding analytics reads.
    struct NoLevels : Orvanta::Core::DataModel::ILevelsCompletedDataProvider {
        using Interfaces = std::tuple<ILevelsCompletedDataProvider>;
        std::int32_t LevelsCompleted() const override { return 0; }
    };

    // The root scope with the one service of the game that the core module's services need.
    class GameScope : public GameLifetimeScope {
      public:
        using GameLifetimeScope::GameLifetimeScope;

      protected:
        // The base call brings in the modules' registrations; leaving it out would give a
        // container with nothing but the levels provider.
        void Configure(engine::di::ContainerBuilder& builder) override {
            GameLifetimeScope::Configure(builder);
            auto levels = builder.RegisterInstance(std::make_shared<NoLevels>());
            // Exposes the instance under the types in its Interfaces tuple, so a service asking
            // for ILevelsCompletedDataProvider gets it without knowing NoLevels.
            Orvanta::Core::Tools::Extensions::AsImplementedInterfaces(levels);
        }
    };

    // Returns the clone's scope with its container already built. Call it after SetUp, since it
    // loads the configuration list from the resources folder.
    GameLifetimeScope& BuildRootScope() {
        scopeTemplate = engine::GameObject::CreateTemplate("GameLifetimeScope");
        scopeTemplate->AddComponent<GameScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer"));
        auto& scope = *engine::Instantiate(*scopeTemplate).GetComponent<GameLifetimeScope>();
        // The load may span several frames, so frames are stepped until it ends. It must end
        // before Build, because the window manager template is fetched during this phase and
        // registered from what was loaded.
        auto loading = scope.LoadResourcesAsync({});
        StepUntil([&] { return loading.IsCompleted(); });
        // Rethrows a failed load, so the test stops here and not later at a puzzling resolve
        // error.
        loading.GetResult();
        scope.Build();
        return scope;
    }

    engine::io::testing::TempFolder resources;
    // Kept as a member so the template outlives BuildRootScope, which hands back just the clone.
    std::shared_ptr<engine::GameObject> scopeTemplate;
};

// Resolves the type twice and compares addresses; a registration that makes a new object per
// request fails the second check. The first pointer is still held during the second call, so a new
// object cannot reuse its address.
template <class T>
void ExpectResolvesOnce(IObjectResolver& container) {
    auto first = container.Resolve<T>();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(container.Resolve<T>(), first);
}

TEST_F(CoreModuleInstallerTest, TheCoreModuleRegistersEveryServiceAsASingleInstance) {
    IObjectResolver& container = BuildRootScope().Container();

    auto config = container.Resolve<CoreConfig>();
    // Pointer equality: the container must hold the very object that Load returns, not an equal
    // copy.
    EXPECT_EQ(config, engine::Resources::Load<CoreConfig>("CoreConfig"));
    EXPECT_EQ(config->AppVersion, 7);
    EXPECT_EQ(config->ServerDefaultUrls, std::vector<std::string>{"https://content.example/"});
    // The token sources: the configuration first, then the onboarding milestones.
    auto tokenSources = container.ResolveAll<Orvanta::Analytics::Interfaces::IAdjustTokens>();
    // Stops the test on a wrong size, as the checks below index the list.
    ASSERT_EQ(tokenSources.size(), 2u);
    // Converting the concrete pointer to the interface type applies any base-class offset, so
    // equal addresses mean the same object.
    EXPECT_EQ(tokenSources[0].get(),
              static_cast<Orvanta::Analytics::Interfaces::IAdjustTokens*>(config.get()));
    EXPECT_EQ(tokenSources[1].get(),
              static_cast<Orvanta::Analytics::Interfaces::IAdjustTokens*>(
                  container.Resolve<Orvanta::Analytics::Services::OnboardingAnalytics>().get()));
    using Orvanta::Core::DataManager::Provider::IServerListConfig;
    EXPECT_EQ(container.Resolve<IServerListConfig>().get(), static_cast<IServerListConfig*>(config.get()));

    ExpectResolvesOnce<Orvanta::UI::Screen>(container);
    ExpectResolvesOnce<Orvanta::Core::DataManager::Provider::ServerDataProvider>(container);
    // This service is reached through its static accessor, which must work as soon as the scope is
    // built.
    EXPECT_NO_THROW(Orvanta::Core::Container::InstantiateManager::Instance());
    ExpectResolvesOnce<Orvanta::Analytics::Services::GameEconomyAnalytics>(container);
    ExpectResolvesOnce<Orvanta::Analytics::Services::LevelProgressionAnalytics>(container);
    ExpectResolvesOnce<Orvanta::Analytics::Services::OnboardingAnalytics>(container);
    ExpectResolvesOnce<Orvanta::Core::Loading::StartupParametersProvider>(container);
    ExpectResolvesOnce<Orvanta::Analytics::AnalyticsParametersProvider>(container);
    ExpectResolvesOnce<Orvanta::Core::Signaling::Base::LevelStartedSignalProducer>(container);
    ExpectResolvesOnce<Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer>(container);
    ExpectResolvesOnce<Orvanta::Core::Signaling::Base::MainMenuOpenedSignalProducer>(container);
    ExpectResolvesOnce<Orvanta::Core::Audio::AudioManager>(container);
    ExpectResolvesOnce<Orvanta::Core::Audio::SoundsLibrary>(container);
    ExpectResolvesOnce<Orvanta::Core::Audio::DataModel::AudioManagerDataModel>(container);
    // The model must be among the listed ones as the same instance: shared pointers compare by
    // address, so another model of the same type would not satisfy the search.
    auto preferenceModels =
        container.ResolveAll<Orvanta::Core::DataModel::PlayerPrefs::IPlayerPrefsDataModel>();
    EXPECT_NE(std::find(preferenceModels.begin(), preferenceModels.end(),
                        container.Resolve<Orvanta::Core::Audio::DataModel::AudioManagerDataModel>()),
              preferenceModels.end())
        << "the preference stage loads the audio switches";
    ExpectResolvesOnce<Orvanta::Core::Lives::LivesController>(container);
    ExpectResolvesOnce<Orvanta::Core::Lives::LivesDataModel>(container);

    auto vibration = container.Resolve<Orvanta::UI::VibrationManagerAndroid>();
    EXPECT_EQ(container.Resolve<Orvanta::UI::IVibrationManager>().get(),
              static_cast<Orvanta::UI::IVibrationManager*>(vibration.get()));

    // The tokens of the Android table only, once the remote configuration is up.
    auto tokenService = container.Resolve<Orvanta::Analytics::Services::AdjustTokensService>();
    // The default values are registered and Firebase is started before the remote configuration,
    // which becomes ready over later frames. The token service was resolved earlier, so this also
    // covers a service that exists before the configuration is up.
    Orvanta::RemoteConfig::RemoteConfigManager::RegisterValues(
        Orvanta::RemoteConfig::ModuleRemoteValues::Defaults());
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    Orvanta::RemoteConfig::RemoteConfigManager::Initialize();
    StepUntil([] { return Orvanta::RemoteConfig::RemoteConfigManager::IsInitialized(); });
    // The iOS table would give "ios-token" here, and a missing key would make at() throw.
    EXPECT_EQ(tokenService->AdjustTokens().at("level_won"), "android-token");

    auto currencies = container.Resolve<Orvanta::Core::Currencies::CurrenciesManager>();
    // Currency id 1 must lead to the coin manager and id 2 to the lives manager, as the same
    // objects the container hands out.
    EXPECT_EQ(currencies->GetCurrency(1), container.Resolve<Orvanta::Core::Coins::CoinCurrencyManager>());
    EXPECT_EQ(currencies->GetCurrency(2), container.Resolve<Orvanta::Core::Lives::LivesCurrencyManager>());

    // This test creates no loader. Asking for one ends in NotSupportedError, unlike the missing
    // window manager further down, which gives ResolutionError.
    EXPECT_THROW(container.Resolve<Orvanta::Modules::Loader::GameLoader>(), engine::NotSupportedError);
}

TEST_F(CoreModuleInstallerTest, ComponentsLiveOnNewObjectsKeptAcrossSceneLoads) {
    IObjectResolver& container = BuildRootScope().Container();
    auto windowsManager = container.Resolve<Orvanta::UI::WindowsManager>();
    auto pause = container.Resolve<Orvanta::Core::Tools::ApplicationPauseExecute>();

    auto& keptScene = app->Scenes().DontDestroyOnLoadScene();
    // The resolved window manager must be a copy. Handing out the template itself would let
    // run-time changes reach the packaged object.
    EXPECT_FALSE(windowsManager->GetGameObject().IsTemplate());
    EXPECT_EQ(windowsManager->GetGameObject().GetScene(), &keptScene);
    EXPECT_EQ(pause->GetGameObject().Name(), "ApplicationPauseExecute");
    EXPECT_EQ(pause->GetGameObject().GetScene(), &keptScene);
}

// Uses plain TEST, so the fixture's SetUp does not run and the configuration is made in memory
// instead of being read from files.
TEST(CoreModuleWithoutWindowManagerTest, OnlyTheWindowManagerFailsToResolve) {
    engine::App app;  // no packaged content registered: no "WindowsManager" template
    auto configs = std::make_shared<Orvanta::Modules::ModuleConfigContainer>();
    configs->ModuleConfigs.push_back(std::make_shared<CoreConfig>());
    auto scopeTemplate = engine::GameObject::CreateTemplate("GameLifetimeScope");
    scopeTemplate->AddComponent<GameLifetimeScope>(configs);
    auto& scope = *engine::Instantiate(*scopeTemplate).GetComponent<GameLifetimeScope>();
    auto loading = scope.LoadResourcesAsync({});
    app.Step(1.0f / 60);
    // A missing template is no load error: the task still succeeds, and the gap shows up at the
    // resolve below.
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    scope.Build();

    EXPECT_THROW(scope.Container().Resolve<Orvanta::UI::WindowsManager>(), engine::di::ResolutionError);
    EXPECT_NE(scope.Container().Resolve<Orvanta::UI::Screen>(), nullptr);
}

TEST_F(CoreModuleInstallerTest, ACancelledLoadOfTheWindowManagerEndsAsCancelled) {
    CoreModuleInstaller installer(engine::Resources::Load<CoreConfig>("CoreConfig"));
    engine::CancellationTokenSource cancel;
    auto loading = installer.LoadResourcesAsync(cancel.Token());
    // No frame is stepped between starting and cancelling, nor before the check, so the
    // cancellation itself has to complete the pending task.
    cancel.Cancel();
    EXPECT_TRUE(loading.IsCanceled());
}

// CoreConfig exists from SetUp, which leaves the second name as the sole cause of the failure. The
// try block is used because the message must name the missing entry, beyond the error having the
// right type.
TEST_F(CoreModuleInstallerTest, AConfigurationListNamingAMissingConfigurationFailsToLoad) {
    Write("Broken.asset",
          R"({"$type": "ModuleConfigContainer", "ModuleConfigs": ["CoreConfig", "Missing"]})");
    try {
        engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("Broken");
        // Reached when Load returns without throwing.
        FAIL() << "no error";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("no module configuration at \"Missing\""), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Modules::Core
