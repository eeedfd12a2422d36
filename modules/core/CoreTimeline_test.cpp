/*
 * Runs the start-up through a GameLoader and checks which core stages ran, in what order, and what
 * state they left behind. StartLoader joins a scope template, a scripted splash and the loader;
 * the test then steps frames, and StagesRun reads the outcome from the captured log, so the checks
 * depend on the wording of the loader's messages. PublishParametersLoadingStage fills the two
 * holders that some core stages read, and leaving it out produces the failing start-up. The
 * remaining two tests need no loader: one calls stages directly, the other asks the container for
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/container/ContainerExtensions.h"
#include "core/container/GameLifetimeScope.h"
#include "core/loader/ALoadingStage.h"
#include "core/loader/GameLoader.h"
#include "core/loader/testing/StartupFakes.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/MainTimer.h"
#include "core/tools/SessionManager.h"
#include "core/tools/VersionManager.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/audio/AudioListener.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/lives/LivesController.h"
#include "modules/PackagedContent.h"
#include "modules/core/StartupParameters.h"
#include "modules/core/stages/AnalyticsStages.h"
#include "modules/core/stages/FirebaseStages.h"
#include "modules/core/stages/LocalizationStages.h"
#include "modules/core/stages/ShowGdprLoadingStage.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/firebase/CrashlyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"
#include "sdks/plugins/statusbar/StatusBarControl.h"
#include "ui/localization/LocalizationManager.h"

namespace Modules::Core {
namespace {

using Orvanta::Analytics::AnalyticsParametersProvider;
using Orvanta::Core::Container::GameLifetimeScope;
using Orvanta::Core::Loading::StartupParametersProvider;
using Orvanta::Modules::testing::Journal;
using Orvanta::Modules::testing::ScriptedSplashView;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// What a game stage publishes at 100 for the core stages.
class PublishParametersLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<StartupParametersProvider, AnalyticsParametersProvider>;

    // The container passes these arguments, whose types the Dependencies tuple names in the same
    // order. Both holders are single instances in the container, so what is set on them here is
    // what the core stages read.
    PublishParametersLoadingStage(std::shared_ptr<StartupParametersProvider> startup,
                                  std::shared_ptr<AnalyticsParametersProvider> analytics)
        : _startup(std::move(startup)), _analytics(std::move(analytics)) {}

    // Must stay below 300, the priority of the earliest stages that read the parameters, such as
    // InitializeLocalization.
    int Priority() const override { return 100; }
    // Empty parameters are enough: the holders tell "set" from "not set", and the readers fail in
    // the second case.
    engine::Task<> LoadAsync(engine::CancellationToken) override {
        _startup->SetParameters({});
        _analytics->SetParameters({});
        co_return;
    }

  private:
    std::shared_ptr<StartupParametersProvider> _startup;
    std::shared_ptr<AnalyticsParametersProvider> _analytics;
};

// A game's root scope in miniature: the modules' registrations, then, when it has one, the game's stage that
// publishes the parameters.
class GameScope : public GameLifetimeScope {
  public:
    GameScope(std::shared_ptr<Orvanta::Modules::ModuleConfigContainer> configs, bool publishesParameters)
        : GameLifetimeScope(std::move(configs)), _publishesParameters(publishesParameters) {}

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        GameLifetimeScope::Configure(builder);
        // Without this stage nothing sets the parameters, which is the case the stopped start-up
        // test needs.
        if (_publishesParameters)
            Orvanta::Core::Tools::Extensions::RegisterSingleton<PublishParametersLoadingStage>(builder);
    }

  private:
    bool _publishesParameters;
};

// One stage with its priority, taken either from a log line or from the container. Equality covers
// both fields, so a stage with the right name and a changed priority counts as a mismatch.
struct StageRun {
    std::string name;
    int priority;
    bool operator==(const StageRun&) const = default;
};

// GoogleTest finds this overload by argument type and uses it in failure messages, for example
// "InitializeLives (1600)" in place of raw bytes.
void PrintTo(const StageRun& run, std::ostream* out) {
    *out << run.name << " (" << run.priority << ")";
}

// The core stages in the order the core module registers them.
const std::vector<StageRun> kCoreStages = {
    {"InitializeDataManager", 100},
    {"LoadPlayerPrefsDataModels", 200},
    {"LoadBinaryDataModels", 200},
    {"InitializeServerProvider", 300},
    {"InitializeDefaultCultureInfo", 300},
    {"InitializeStatusBarWrapper", 300},
    {"InitializeEngineThreadDispatcher", 300},
    {"InitializeMainTimer", 300},
    {"InitializeVersionManager", 300},
    {"InitializeLocalization", 300},
    {"PreInitializeAnalyticsManager", 300},
    {"ConfigureAdsManager", 300},
    {"InitializeAudioManager", 300},
    {"InitializeFirebase", 300},
    {"InitializeRemoteConfig", 300},
    {"WaitForLocalizationLoading", 600},
    {"InitializeAnalyticsManager", 1001},
    {"InitializeCrashlytics", 1002},
    {"WaitForeRemoteConfigInitialization", 1200},
    {"ANRCatcherInitializingStage", 1300},
    {"ShowGdpr", 1500},
    {"ServerDataProvider", 1599},
    {"InitializeLives", 1600},
};

// The root scope made from a resources folder holding the core module's configuration, and the first
// scene's loader with a splash that fades in 3 frames.
class CoreTimelineTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot(resources.Path().string());
        engine::StreamingAssets::SetRoot(resources.Path().string());  // no text tables: keys stay keys
        RegisterPackagedContent();
        // Two hosts, so that the start-up test can check their order as well as their presence. It
        // also expects the version 7 back from VersionManager.
        engine::io::WriteAllText(
            resources / "CoreConfig.asset",
            R"({"$type": "CoreConfig", "AppVersion": 7, "ServerDefaultUrls": ["https://content.example/", "https://mirror.example/"]})");
        engine::io::WriteAllText(resources / "AdjustKeys.asset",
                                 R"({"$type": "AdjustKeys", "GooglePlayKey": "test-token"})");
    }
    // The base tear-down runs while the template is still alive, because the loader was given a
    // pointer to the scope on it. Resetting the template first would free that scope earlier.
    void TearDown() override {
        AppFixture::TearDown();
        scopeTemplate.reset();
    }

    // Prepares the objects and leaves it to the caller to step frames. The flag decides whether
    // the scope gets the stage that publishes the parameters.
    void StartLoader(bool publishesParameters) {
        auto configs = std::make_shared<Orvanta::Modules::ModuleConfigContainer>();
        configs->ModuleConfigs.push_back(engine::Resources::Load<CoreConfig>("CoreConfig"));
        scopeTemplate = engine::GameObject::CreateTemplate("GameLifetimeScope");
        // This is the scope on the template, not on a clone; the loader receives its address
        // below, so scopeTemplate has to stay set while the loader is in use.
        auto& scope = scopeTemplate->AddComponent<GameScope>(configs, publishesParameters);
        engine::GameObject& loaderObject = engine::GameObject::Create("GameLoader");
        auto& splash = engine::GameObject::Create("Splash", loaderObject.GetTransform())
                           .AddComponent<ScriptedSplashView>(journal, 3);
        loader = loaderObject.AddComponent<Orvanta::Modules::Loader::GameLoader>(&splash, &scope);
    }

    // The stages the loader ran, from its log lines, in the order it ran them.
    std::vector<StageRun> StagesRun() {
        // Captures name and priority: "Loading stage InitializeLives (priority 1600)" becomes
        // {"InitializeLives", 1600}. The optional minus sign admits negative priorities, and a
        // name with a space would not match.
        static const std::regex line("Loading stage (\\w+) \\(priority (-?\\d+)\\)");
        std::vector<StageRun> runs;
        for (const auto& entry : log->Entries()) {
            std::smatch match;
            // regex_match needs the whole message to fit, so a longer line that merely contains
            // this text is skipped, as are messages of other levels.
            if (entry.level == engine::LogLevel::Info && std::regex_match(entry.message, match, line))
                runs.push_back({match[1], std::stoi(match[2])});
        }
        return runs;
    }

    engine::io::testing::TempFolder resources;
    // Created with the fixture object, before SetUp runs, so messages logged during set-up are
    // captured too.
    engine::ScopedLogCapture log;
    // Shared with the splash, which records its events here for the test to read after the
    // start-up.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<engine::GameObject> scopeTemplate;
    engine::Ref<Orvanta::Modules::Loader::GameLoader> loader;
};

TEST_F(CoreTimelineTest, TheCoreStagesRunOnceEachInPriorityOrderAndBringTheirServicesUp) {
    StartLoader(true);
    // Some stages wait for work on other threads (the text tables, the device checks): a busy machine may
    // need more frames than an idle one.
    StepUntil([&] { return log->Contains(engine::LogLevel::Info, "Start-up complete"); });

    std::vector<StageRun> runs = StagesRun();
    // Checks that priorities never fall from one run to the next. Equal neighbours pass, such as
    // the two stages at 200.
    EXPECT_TRUE(std::is_sorted(runs.begin(), runs.end(),
                               [](const StageRun& a, const StageRun& b) { return a.priority < b.priority; }));
    // Works on a copy, since the shared list holds the core stages alone and the registration
    // order test compares against it.
    std::vector<StageRun> expected = kCoreStages;
    expected.push_back({"PublishParameters", 100});
    // Order is ignored here because the order among equal priorities is not this test's concern.
    // The matcher pairs elements one to one, so a stage that ran twice or not at all fails: 23
    // core stages and the game's one make 24 runs.
    EXPECT_THAT(runs, UnorderedElementsAreArray(expected));
    // Adding the two counts gives zero just when both are zero.
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);

    EXPECT_NO_THROW(Orvanta::Core::DataManager::DM::Files());
    using Orvanta::Core::DataManager::Provider::ServerProvider;
    EXPECT_EQ(ServerProvider::GetDatabaseHosts(ServerProvider::DEFAULT_SERVICE_ID),
              (std::vector<std::string>{"https://content.example/", "https://mirror.example/"}))
        << "the defaults, as no earlier run cached a list";
    // A default-constructed std::locale is a copy of the current global locale, so this checks the
    // global setting and not a local object.
    EXPECT_EQ(std::locale(), std::locale::classic());
    EXPECT_FALSE(sdks::plugins::StatusBarControl::Current().Active());
    EXPECT_EQ(sdks::plugins::StatusBarControl::Current().Theme(), 0);
    EXPECT_TRUE(Orvanta::Core::Tools::EngineMainThreadDispatcher::Exists());
    EXPECT_NE(app->Scenes().FindObjectOfType<Orvanta::Core::Tools::MainTimer>(), nullptr);
    EXPECT_EQ(Orvanta::Core::Tools::VersionManager::VersionCurrent(), 7);
    EXPECT_TRUE(Orvanta::Localizations::LocalizationManager::IsLoaded());
    EXPECT_TRUE(Orvanta::Analytics::AnalyticsManager::Parameters().has_value());
    EXPECT_TRUE(Orvanta::Analytics::AnalyticsManager::IsInitializeStarted());
    EXPECT_TRUE(sdks::engineanalytics::EngineAnalyticsControl::Current().Resumed());
    // The test itself creates no listener, so one found here came from the start-up.
    EXPECT_NE(app->Scenes().FindObjectOfType<engine::AudioListener>(), nullptr);
    EXPECT_TRUE(Orvanta::FirebaseManagers::FirebaseManager::IsInitialized());
    EXPECT_TRUE(Orvanta::RemoteConfig::RemoteConfigManager::IsInitialized());
    EXPECT_TRUE(Orvanta::Crashlytics::CrashlyticsManager::IsInitialized());
    EXPECT_EQ(Orvanta::Core::Tools::SessionManager::SessionNumber(), 1)
        << "the container made the session manager";
}

TEST_F(CoreTimelineTest, ReadingTheParametersBeforeAGameStageSetThemEndsTheStartUp) {
    StartLoader(false);
    // A fixed number of frames, because the test has to show that the completion message stays
    // absent, and there is no event to wait for in that case.
    Steps(150);

    // The text stops before the stage name: several stages at priority 300 read the parameters,
    // and the test does not settle which one fails first.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Start-up stopped at loading stage "));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Parameters are not set."));
    EXPECT_FALSE(log->Contains("Start-up complete"));
    // InitializeLives has the highest priority number, so its absence shows that the loader gave
    // up before the end of the list.
    EXPECT_THAT(StagesRun(), Not(Contains(StageRun{"InitializeLives", 1600})));
    EXPECT_THAT(journal->Events(), Not(Contains("Hide"))) << "the splash stays up";
    EXPECT_TRUE(loader) << "the loader stays";
}

// Every core stage that reads the start-up or analytics parameters fails with the holder's message while
// they are not set.
TEST_F(CoreTimelineTest, EachStageThatReadsTheParametersFailsWhileTheyAreNotSet) {
    using namespace OrvantaModules::Loading;
    // Both holders are fresh and SetParameters is not called on them, which is the state the
    // readers must reject.
    auto startup = std::make_shared<StartupParametersProvider>();
    auto analytics = std::make_shared<AnalyticsParametersProvider>();
    std::vector<std::shared_ptr<Orvanta::Modules::Base::ILoadingStage>> readers = {
        std::make_shared<InitializeLocalizationLoadingStage>(startup),
        std::make_shared<PreInitializeAnalyticsManagerLoadingStage>(analytics,
                                                                    std::make_shared<CoreConfig>()),
        std::make_shared<InitializeRemoteConfigLoadingStage>(startup),
        std::make_shared<ShowGdprLoadingStage>(startup),
    };
    for (const auto& stage : readers) {
        // No frame is stepped before the check, so a stage has to read its parameters before its
        // first suspension. One that waited first would still be pending and fail the assertion
        // below.
        engine::Task<> task = stage->LoadAsync({});
        ASSERT_TRUE(task.IsFaulted()) << stage->StageName();
        // GetResult rethrows the error stored in the task. An error of another type is not caught
        // here and leaves the test body, which GoogleTest reports as a failure.
        try {
            task.GetResult();
        } catch (const engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Parameters are not set.") << stage->StageName();
        }
    }
}

// Guards the order that the loader gets before sorting. Among equal priorities the priority check
// cannot see a swap, for example LoadBinaryDataModels ahead of LoadPlayerPrefsDataModels, both at
// 200.
TEST_F(CoreTimelineTest, TheLoaderReceivesTheCoreStagesInTheModulesRegistrationOrder) {
    auto configs = std::make_shared<Orvanta::Modules::ModuleConfigContainer>();
    configs->ModuleConfigs.push_back(engine::Resources::Load<CoreConfig>("CoreConfig"));
    // Uses the plain scope, placed directly in the scene, so the game's extra stage is not in the
    // list.
    auto& scope = engine::GameObject::Create("Root").AddComponent<GameLifetimeScope>(configs);
    auto loading = scope.LoadResourcesAsync({});
    Step();
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    scope.Build();

    std::vector<StageRun> registered;
    // Resolving creates the stages, so their dependencies must be available too, but LoadAsync is
    // not called on them.
    for (const auto& stage : scope.Container().ResolveAll<Orvanta::Modules::Base::ILoadingStage>())
        registered.push_back({stage->StageName(), stage->Priority()});
    // Compares position by position, so a stage added to the module must go into kCoreStages at
    // the matching place.
    EXPECT_THAT(registered, ElementsAreArray(kCoreStages));
}

}  // namespace
}  // namespace Modules::Core
