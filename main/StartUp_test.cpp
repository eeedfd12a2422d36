#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/IAdsController.h"
#include "ads/engine/facade/AdsPlatformFacade.h"
#include "app/ClientLifetimeScope.h"
#include "app/ads/ClientAdsController.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/GameplayProgressionAnalytics.h"
#include "app/fixtures/ReturningPlayer.h"
#include "app/loading/CheckSupportedLanguageStage.h"
#include "app/notifications/LocalNotificationManager.h"
#include "core/loader/GameLoader.h"
#include "core/loader/SplashView.h"
#include "core/tools/SessionManager.h"
#include "data/crypto/AESHelper.h"
#include "data/providers/ContentLoadingConfig.h"
#include "data/providers/DM.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "engine/testing/RestartFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/GameplayServices.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IRateUsModule.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "gameplay/modes/DailyGameplay.h"
#include "gameplay/modes/DailyGameplayStateMachine.h"
#include "gameplay/modes/GameLoopState.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/modes/MainGameplay.h"
#include "gameplay/modes/MainGameplayStateMachine.h"
#include "gameplay/modes/ModesServices.h"
#include "gameplay/modes/QuizGameplayStateMachine.h"
#include "gameplay/modes/QuizGameplayStates.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/StartGamePopup.h"
#include "gameplay/popups/TrophyClaimPopup.h"
#include "gameplay/settings/ChangeLanguageConfirmationPopup.h"
#include "gameplay/settings/ChangeUserNamePopup.h"
#include "gameplay/settings/ISettingsService.h"
#include "gameplay/settings/NewLanguagePopover.h"
#include "gameplay/settings/PrivacyBottomPopup.h"
#include "keyboard/input/InputHandler.h"
#include "main/CommandLine.h"
#include "main/RemoteValues.h"
#include "main/StartScene.h"
#include "main/testing/PlayLesson.h"
#include "model/progress/ProgressListDataModel.h"
#include "model/user/UserDataMasks.h"
#include "modules/PackagedContent.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/deeplinks/DeepLinksManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "screens/alerts/AlertPopupsBehaviorService.h"
#include "screens/routing/AppRouting.h"
#include "screens/routing/GameplayRouting.h"
#include "screens/routing/MenuRouting.h"
#include "screens/routing/MenuServices.h"
#include "screens/settings/ConsentSettings.h"
#include "screens/settings/SettingsService.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/ChangeFontSizePopup.h"
#include "screens/windows/ChangeLanguageBottomPopup.h"
#include "screens/windows/ConfirmEraseWindow.h"
#include "screens/windows/DailyGameWindow.h"
#include "screens/windows/DailyWindow.h"
#include "screens/windows/DeleteAccountBottomPopup.h"
#include "screens/windows/EraseDataWindow.h"
#include "screens/windows/ExitWindow.h"
#include "screens/windows/GameWindow.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/GiftDeliveryWindow.h"
#include "screens/windows/GiftPopover.h"
#include "screens/windows/GiveShopsGiftSplash.h"
#include "screens/windows/MenuWindow.h"
#include "screens/windows/NoInternetConnectionWindow.h"
#include "screens/windows/NotEnoughLivesWindow.h"
#include "screens/windows/QuizWindow.h"
#include "screens/windows/ResultWindowTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "screens/windows/SelectLanguageWindowTemplate.h"
#include "screens/windows/SettingsWindowTemplate.h"
#include "screens/windows/WinWindow.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/common/TestAds.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "sdks/plugins/anr/ANRPluginControl.h"
#include "sdks/plugins/push/PushManagerControl.h"
#include "services/classes/ClassesDataService.h"
#include "services/daily/DailyService.h"
#include "services/deeplinks/DeepLinkDataService.h"
#include "services/hintsreward/HintsRewardService.h"
#include "services/images/FactImageService.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/keyboard/KeyboardTypeChangeService.h"
#include "services/keyboard/SetKeyboardTypePopup.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/UserDataProvider.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/quiz/QuizDataService.h"
#include "services/reload/AppReloadService.h"
#include "services/themes/ThemesDataService.h"
#include "services/user/UserDataService.h"
#include "tools/content-server/ContentServer.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentParser.h"
#include "tools/content/ContentPassphrase.h"
#include "tools/content/ContentPaths.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/gameplay/TutorialGameplayStateMachine.h"
#include "tutorials/module/TutorialModule.h"
#include "tutorials/states/LoseStateTutorial.h"
#include "tutorials/states/WinStateTutorial.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationText.h"
#include "ui/localization/testing/ShippedTexts.h"
#include "ui/windows/WindowLayer.h"
#include "ui/windows/WindowsManager.h"

namespace {

using Client::DataModels::ProgressListDataModel;
using Orvanta::Core::Audio::DataModel::AudioManagerDataModel;

// The program's start-up as main runs it, from the repository's packaged resources, on the manual clock; a
// restart runs the program again over the same data folder.
class StartUpTest : public engine::testing::RestartFixture {
  protected:
    void SetUp() override {
        if (returningPlayer)
            SeedTutorialDone();
        StartProgram();
    }

    void SeedTutorialDone() { Client::Fixtures::SeedReturningPlayer(folder.Path()); }

    void StartProgram() {
        Client::UsePackagedFolders(resourcesFolder);
        if (remoteValues)
            sdks::firebase::RemoteConfigControl::Current().SetServiceValues(*remoteValues);
        Client::RegisterPackagedContent();
        Modules::ApplyPackagedSettings();
        AddStartScene(app->Scenes());
        app->Scenes().LoadScene(0);
    }

    // Runs the start-up to its end.
    void RunStartUp() {
        Steps(200);
        ASSERT_TRUE(log->Contains(engine::LogLevel::Info, "Start-up complete"));
    }

    engine::di::IObjectResolver& RootContainer() {
        return app->Scenes().FindObjectOfType<Client::ClientLifetimeScope>()->Container();
    }

    // The position of the first log line that starts with the text; the number of lines when none does.
    std::size_t LineOf(const std::string& start) {
        const auto& entries = log->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.starts_with(start))
                return i;
        return entries.size();
    }

    // Warnings, errors and exceptions logged, but the one content warning of the packaged resources, which
    // name no content host: the first theme cannot come.
    std::vector<std::string> Complaints() {
        std::vector<std::string> complaints;
        for (const auto& entry : log->Entries())
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message.find("failed: no content host answered") == std::string::npos)
                complaints.push_back(entry.message);
        return complaints;
    }

    std::vector<std::string> StageLines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.message.starts_with("Loading stage "))
                lines.push_back(entry.message);
        return lines;
    }

    std::string resourcesFolder = CommandLine::DefaultResourcesFolder();
    // Whether the data folder starts as a returning player's (SeedTutorialDone) rather than empty.
    bool returningPlayer = false;
    // The values of a --remote-config file; none without one.
    std::optional<std::map<std::string, std::string>> remoteValues;
    engine::ScopedLogCapture log;
};

// The start-up of a returning player, whose first-level tutorial is done: it ends on the menu.
class ReturningPlayerTest : public StartUpTest {
  protected:
    ReturningPlayerTest() { returningPlayer = true; }
};

TEST_F(StartUpTest, ThePackagedRootScopeRunsTheWholeStartUpToItsEnd) {
    RunStartUp();
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
    std::vector<std::string> stages = StageLines();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Loading stage SessionManager (priority 2701)");
    EXPECT_EQ(app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>(), nullptr)
        << "the loader destroyed itself";
    EXPECT_NE(app->Scenes().FindObjectOfType<Client::ClientLifetimeScope>(), nullptr)
        << "the root scope stays";
    EXPECT_TRUE(Orvanta::Localizations::LocalizationManager::IsLanguageLoaded(
        Orvanta::Localizations::SystemLanguageOrvanta::English))
        << "the shipped tables load";
    EXPECT_EQ(Orvanta::Localizations::LocalizationManager::TranslateKey("lang_new_de", false), "Deutsch");

    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    std::vector<int> layers;
    for (auto* layer : windowsManager->GetGameObject().GetComponentsInChildren<Orvanta::UI::WindowLayer>())
        layers.push_back(static_cast<int>(layer->LayerId));
    EXPECT_EQ(layers, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(windowsManager->IsOpened<Client::Windows::MenuWindow>());
    auto* tutorial = windowsManager->GetWindow<Client::Windows::TutorialWindow>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->GetGameObject().ActiveInHierarchy())
        << "a fresh install starts with the tutorial level";
    EXPECT_EQ(windowsManager->TopWindow(tutorial->GetWindowLayersEnum()), tutorial);
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
}

// The game registers its stages in an order of its own; they run by priority, among the modules' stages.
TEST_F(StartUpTest, TheGamesStagesRunByPriorityAndPrepareThePlayersRecord) {
    RunStartUp();
    std::vector<int> priorities;
    std::vector<std::string> names;
    std::regex line("Loading stage (\\S+) \\(priority (\\d+)\\)");
    for (const std::string& stage : StageLines()) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(stage, match, line)) << stage;
        names.push_back(match[1]);
        priorities.push_back(std::stoi(match[2]));
    }
    EXPECT_TRUE(std::is_sorted(priorities.begin(), priorities.end()));
    auto at = [&](const std::string& name) {
        auto found = std::find(names.begin(), names.end(), name);
        EXPECT_NE(found, names.end()) << name;
        return found - names.begin();
    };
    EXPECT_LT(at("SetupStartupParameters"), at("InitializeRemoteConfig"));
    EXPECT_LT(at("FirebaseModuleValuesOverrideStage"), at("InitializeRemoteConfig"));
    EXPECT_LT(at("ServerDataProvider"), at("InitProvidersFolders"));
    EXPECT_LT(at("InitProvidersFolders"), at("SetupUserId"));
    EXPECT_LT(at("FeaturesServiceInitializeStage"), at("InitProvidersFolders"));
    // Registered before the user id and the language, the deep-link stage runs after both.
    const char* startOfTheGame[] = {"SetupUserId",
                                    "CheckSupportedLanguageStage",
                                    "InitLocalDataServices",
                                    "InitServerDependedServicesStage",
                                    "DeepLinkInitializeStage",
                                    "LoadGameScene",
                                    "SetupInstantiateManager",
                                    "StartGame",
                                    "FirstLaunchInitServerDependedServicesStage",
                                    "FacebookInit",
                                    "FinalInitialization",
                                    "SessionManager"};
    for (std::size_t i = 1; i < std::size(startOfTheGame); ++i)
        EXPECT_LT(at(startOfTheGame[i - 1]), at(startOfTheGame[i])) << startOfTheGame[i];

    using Orvanta::RemoteConfig::RemoteConfigManager;
    EXPECT_EQ(RemoteConfigManager::GetInt("vibration"), 0) << "the game's override is what was registered";
    EXPECT_EQ(RemoteConfigManager::GetString("trophyLevels"), "10,40,70");
    auto events = engine::json::Parse(RemoteConfigManager::GetString("onboarding_game_end_events"));
    std::regex token("[a-z0-9]{6}");
    for (const char* count : {"5", "1000"}) {
        EXPECT_TRUE(std::regex_match(events[count]["gp"].get<std::string>(), token)) << count;
        EXPECT_TRUE(std::regex_match(events[count]["ios"].get<std::string>(), token)) << count;
    }
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(app->TargetFrameRate(), 60);

    auto user = RootContainer().Resolve<Client::Scripts::DataManger::Services::UserDataService>();
    const std::string userId = user->UserId();
    EXPECT_FALSE(userId.empty());
    auto features = RootContainer().Resolve<Client::Scripts::DataManger::Services::FeaturesStateService>();
    EXPECT_TRUE(features->IsDailyEnabled()) << "English has a daily group by default";
    EXPECT_TRUE(RootContainer().Resolve<Client::Routing::IMenuFeatures>()->IsDailyEnabled())
        << "the menu offers the daily puzzles' entry";
    EXPECT_FALSE(features->IsQuizEnabled());
    EXPECT_FALSE(features->IsClassesEnabled());

    // The image and themes services find what they are made from in the root scope.
    EXPECT_NE(RootContainer().Resolve<Client::Scripts::DataManger::Services::ThemeImagesDataService>(),
              nullptr);
    EXPECT_NE(RootContainer().Resolve<Client::Scripts::DataManger::Services::FactImageService>(), nullptr);
    EXPECT_NE(RootContainer().Resolve<Client::Scripts::DataManger::Services::ThemesDataService>(), nullptr);
    EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "making the themes service reports nothing";

    Restart();
    log->Clear();
    StartProgram();
    RunStartUp();
    EXPECT_EQ(RootContainer().Resolve<Client::Scripts::DataManger::Services::UserDataService>()->UserId(),
              userId)
        << "a stored user id is kept";
}

TEST_F(StartUpTest, ASecondRunFindsTheDataModelsTheFirstSaved) {
    RunStartUp();
    {
        // What the models' owners do during a run: the player switches the sounds off, a level is played.
        auto audio = RootContainer().Resolve<AudioManagerDataModel>();
        EXPECT_FALSE(audio->Exists());
        audio->SfxEnabled = false;
        audio->Save();
        auto progress = RootContainer().Resolve<ProgressListDataModel>();
        ASSERT_TRUE(progress->Data().has_value()) << "the binary stage loaded it";
        (*progress->Data()->mutable_progresses())[42].set_trycount(3);
        auto saving = progress->SaveAsync();
        StepUntil([&] { return saving.IsCompleted(); });
        ASSERT_TRUE(saving.IsCompletedSuccessfully());
    }

    Restart();
    log->Clear();
    StartProgram();
    RunStartUp();

    auto audio = RootContainer().Resolve<AudioManagerDataModel>();
    EXPECT_TRUE(audio->Exists());
    EXPECT_FALSE(audio->SfxEnabled);
    EXPECT_TRUE(audio->AmbientEnabled);
    auto progress = RootContainer().Resolve<ProgressListDataModel>();
    ASSERT_TRUE(progress->Data().has_value());
    EXPECT_EQ(progress->Data()->progresses().at(42).trycount(), 3);
}

TEST_F(StartUpTest, ASecondRunKeepsTheBalancesAndTheLivesRecord) {
    using namespace Orvanta::Core;
    RunStartUp();
    std::int64_t restorePoint = 0;
    {
        RootContainer().Resolve<Coins::CoinCurrencyManager>()->Add(7, false);
        // Spending from a full count starts the lives' restore period, which the record keeps.
        ASSERT_TRUE(RootContainer().Resolve<Lives::LivesCurrencyManager>()->Use(2, true));
        restorePoint = RootContainer().Resolve<Lives::LivesDataModel>()->LastRestoreTimeTicks();
        ASSERT_NE(restorePoint, 0);
    }

    Restart();
    log->Clear();
    StartProgram();
    RunStartUp();

    EXPECT_EQ(RootContainer().Resolve<Coins::CoinCurrencyManager>()->Get(), 27);
    EXPECT_EQ(RootContainer().Resolve<Lives::LivesCurrencyManager>()->Get(), 3);
    EXPECT_EQ(RootContainer().Resolve<Lives::LivesDataModel>()->LastRestoreTimeTicks(), restorePoint);
}

TEST_F(StartUpTest, TheRootScopesInputHandlerFollowsTheFirstTouchEveryFrame) {
    RunStartUp();
    auto handler = RootContainer().Resolve<ClientMigration::Scripts::InputHandler>();
    std::vector<engine::Vector2> moves;
    int ups = 0;
    handler->OnMove().Add([&](engine::Vector2 position) { moves.push_back(position); });
    handler->OnPointerUp().Add([&] { ++ups; });
    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetSource(input);
    input->Press({100, 200}).MoveTo({130, 200}).Wait(2).Release();
    Steps(6);
    // Moved, then resting twice; the press and the frame after the release raise no move.
    EXPECT_EQ(moves, (std::vector<engine::Vector2>{{130, 200}, {130, 200}, {130, 200}}));
    EXPECT_EQ(ups, 1);
}

// Back after half an hour away, the player's game reloads behind the loading window, which the catalogue
// gives; a shorter absence changes nothing.
TEST_F(StartUpTest, AReturnAfterHalfAnHourReloadsTheGameBehindTheLoadingWindow) {
    using namespace Client::Windows;
    RunStartUp();
    RootContainer().Resolve<Client::Scripts::DataManger::Services::UserDataService>()->SetTutorialCompleted(
        true);
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    auto reload = RootContainer().Resolve<Client::Services::Reload::AppReloadService>();
    int reloads = 0;
    reload->OnAppReloadAfterNewSession().Add([&reloads] { ++reloads; });
    ASSERT_NE(windowsManager->Open<MenuWindow>(), nullptr);
    Steps(30);

    struct Case {
        double awaySeconds;
        bool reloads;
    };
    for (const Case& away : {Case{1000, false}, Case{1801, true}}) {
        SCOPED_TRACE(away.awaySeconds);
        const int before = reloads;
        app->SetPaused(true);
        app->PassRealTime(away.awaySeconds);
        app->SetPaused(false);
        Steps(3);
        EXPECT_EQ(windowsManager->IsOpened<LoadingWindow>(), away.reloads);
        EXPECT_EQ(windowsManager->IsOpened<MenuWindow>(), !away.reloads) << "the reload closes the screens";
        Steps(60);  // the loading window shows for half a second
        EXPECT_FALSE(windowsManager->IsOpened<LoadingWindow>());
        EXPECT_EQ(reloads - before, away.reloads ? 1 : 0);
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
}

// What the play of a level asks of the layers above the gameplay resolves from the root scope, each to the
// service that owns the data, so the board and the start-up see one object.
TEST_F(StartUpTest, TheGameplaysServicesResolveToTheServicesOwningTheirData) {
    using namespace Client::GameLifecycle::Data;
    using namespace Client::Scripts::DataManger::Services;
    RunStartUp();
    auto& root = RootContainer();
    auto same = [](const auto& a, const auto& b) {
        return dynamic_cast<const void*>(a.get()) == dynamic_cast<const void*>(b.get());
    };
    auto hints = root.Resolve<HintsRewardService>();
    EXPECT_TRUE(same(root.Resolve<IFreeHintRewards>(), hints));
    EXPECT_TRUE(same(root.Resolve<IFreeHintAvailability>(), hints)) << "the preparation sees the same gift";
    EXPECT_EQ(root.ResolveAll<IFreeHintAvailability>().size(), 1u);
    auto progress = root.Resolve<ProgressDataService>();
    EXPECT_TRUE(same(root.Resolve<IProgressSaver>(), progress));
    EXPECT_TRUE(same(root.Resolve<IProgressDataService>(), progress));
    EXPECT_TRUE(same(root.Resolve<IThemesDataService>(), root.Resolve<ThemesDataService>()));
    EXPECT_TRUE(same(root.Resolve<IFactImageService>(), root.Resolve<FactImageService>()));
    EXPECT_TRUE(same(root.Resolve<IKeyboardTypeChangeService>(), root.Resolve<KeyboardTypeChangeService>()));
    EXPECT_TRUE(
        same(root.Resolve<Client::GameLifecycle::Modes::IDailyService>(), root.Resolve<DailyService>()));
    EXPECT_TRUE(same(root.Resolve<Client::GameLifecycle::Modes::ILocalNotificationManager>(),
                     root.Resolve<Client::Managers::LocalNotificationManager>()));
    EXPECT_TRUE(same(root.Resolve<IAppRouting>(), root.Resolve<Client::Routing::AppRouting>()));
    EXPECT_TRUE(same(root.Resolve<Client::GameLifecycle::Modes::IMenuRouting>(),
                     root.Resolve<Client::Routing::MenuRouting>()));
    EXPECT_TRUE(same(root.Resolve<Client::GameLifecycle::Modes::ITutorialModule>(),
                     root.Resolve<Orvanta::Tutorials::TutorialModule>()));
    EXPECT_TRUE(same(root.Resolve<Client::GameLifecycle::Modes::ITodayChallengeAnalytics>(),
                     root.Resolve<Client::Analytics::GameplayProgressionAnalytics>()));
    // The levels' screens are the catalogue's, each of its own kind; the win screen's view is the window's.
    auto screens = root.Resolve<IGameScreens>();
    auto windows = root.Resolve<Orvanta::UI::WindowsManager>();
    EXPECT_EQ(&screens->GetGameWindow(),
              static_cast<ICommonGameWindow*>(windows->GetWindow<Client::Windows::GameWindow>()));
    EXPECT_EQ(&screens->GetDailyGameWindow(),
              static_cast<ICommonGameWindow*>(windows->GetWindow<Client::Windows::DailyGameWindow>()));
    auto* win = windows->GetWindow<Client::Windows::WinWindow>();
    EXPECT_EQ(&screens->GetWinWindow().Window(), win);
    EXPECT_EQ(&screens->GetWinWindow().ContinueButton(), win->ContinueButton());
    EXPECT_EQ(&screens->GetWinWindow().ShareButton(), win->ShareButton());
    EXPECT_TRUE(same(root.Resolve<Client::GameLifecycle::Modes::IAnalyticsManager>(),
                     root.Resolve<Client::Analytics::AnalyticsManager>()));
    EXPECT_NE(root.Resolve<IRateUsModule>(), nullptr);
    EXPECT_TRUE(same(root.Resolve<IUserDataSource>(), root.Resolve<UserDataService>()));
    EXPECT_TRUE(
        same(root.Resolve<ITutorialLockTypes>(), root.Resolve<Client::Tutorials::TutorialDataService>()));
    EXPECT_TRUE(same(root.Resolve<IWordProgressionAnalytics>(),
                     root.Resolve<Client::Analytics::GameplayProgressionAnalytics>()));
    EXPECT_NE(root.Resolve<IOnboardingGameAnalytics>(), nullptr);
    EXPECT_NE(root.Resolve<Client::Scripts::Game::IConsentSettings>(), nullptr);
    EXPECT_TRUE(same(root.Resolve<Client::Scripts::Services::IAlertPopups>(),
                     root.Resolve<Client::Scripts::Services::AlertPopupsBehaviorService>()));
    EXPECT_TRUE(same(root.Resolve<Client::Scripts::Game::ISettingsService>(),
                     root.Resolve<Client::Scripts::Game::SettingsService>()))
        << "the settings service is made with every collaborator it takes";

    // The board's font size reaches the user record, and the count it reads is the record's.
    auto userData = root.Resolve<IGameplayUserData>();
    userData->SetFontSizeAndSave(com::orvanta::quintavo::FontSize::Large);
    EXPECT_EQ(root.Resolve<UserDataService>()->UserData().fontsize(),
              com::orvanta::quintavo::FontSize::Large);
    root.Resolve<UserDataService>()->CompletedLevelsCountAdd(3);
    EXPECT_EQ(userData->CompletedLevelsCount(), 3);
    // The win screen's counter shows what is stored once the level is left.
    auto user = root.Resolve<UserDataService>();
    user->CompletedLevelsCount.Set(5, false);
    EXPECT_EQ(user->CompletedLevelsCount.GetVisibleValue(), 3);
    root.Resolve<Client::GameLifecycle::Modes::ICompletedLevelsCounter>()->UpdateVisible();
    EXPECT_EQ(user->CompletedLevelsCount.GetVisibleValue(), 5);
    Steps(5);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Each mode's machine and gameplay are single objects for the run, and both hold the one trio of the mode.
template <class TMachine, class TGameplay, class TContext>
void ExpectOneSharedTrio(engine::di::IObjectResolver& root, const char* mode) {
    SCOPED_TRACE(mode);
    auto machine = root.Resolve<TMachine>();
    auto gameplay = root.Resolve<TGameplay>();
    auto context = root.Resolve<TContext>();
    EXPECT_EQ(root.Resolve<TMachine>(), machine);
    EXPECT_EQ(root.Resolve<TGameplay>(), gameplay);
    EXPECT_EQ(root.Resolve<TContext>(), context);
    for (const Orvanta::Core::GameLifecycle::Gameplay::Scope* scope :
         {&machine->Scope(), &gameplay->Scope()}) {
        EXPECT_EQ(&scope->StateMachine(),
                  static_cast<Orvanta::Core::StateMachine::IStateMachine*>(machine.get()));
        EXPECT_EQ(&scope->Gameplay(),
                  static_cast<Orvanta::Core::GameLifecycle::Gameplay::IGameplay*>(gameplay.get()));
        EXPECT_EQ(&scope->Context(),
                  static_cast<Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext*>(context.get()));
    }
    EXPECT_EQ(machine->ActiveState(), nullptr) << "nothing is played before the player asks";
}

// The main and daily modes are played on their own machines, each bound to its gameplay and context by one
// scope, made once for the run; the routing starts a level on them.
TEST_F(StartUpTest, EachModesMachineAndGameplayShareOneScopeAndTheRoutingStartsThem) {
    using namespace Client::GameLifecycle;
    RunStartUp();
    auto& root = RootContainer();
    ExpectOneSharedTrio<Modes::MainGameplayStateMachine, Modes::MainGameplay, Data::MainGameplayContext>(
        root, "main");
    ExpectOneSharedTrio<Modes::DailyGameplayStateMachine, Modes::DailyGameplay, Data::DailyGameplayContext>(
        root, "daily");
    EXPECT_EQ(Complaints(), std::vector<std::string>{});

    // With no theme on the device, a main level is refused and the player is taken back to the menu; a daily
    // level of a date without puzzles goes back to the daily screen. Both run on the modes' own machines.
    auto routing = root.Resolve<Client::Routing::GameplayRouting>();
    auto windowsManager = root.Resolve<Orvanta::UI::WindowsManager>();
    windowsManager->CloseAllWindowsFast();
    Steps(30);
    ASSERT_FALSE(windowsManager->IsOpened<Client::Windows::MenuWindow>());
    EXPECT_TRUE(routing->StartGame(true, std::string("menu")));
    Steps(60);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no level was delivered"));
    EXPECT_TRUE(windowsManager->IsOpened<Client::Windows::MenuWindow>());
    EXPECT_NE(root.Resolve<Modes::MainGameplayStateMachine>()->ActiveState(), nullptr);

    EXPECT_TRUE(routing->StartDailyGame(true, std::string("menu")));
    Steps(60);
    EXPECT_TRUE(windowsManager->IsOpened<Client::Windows::DailyWindow>());
    EXPECT_NE(root.Resolve<Modes::DailyGameplayStateMachine>()->ActiveState(), nullptr);
    EXPECT_FALSE(log->Contains("cannot be played yet"));
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 0u);
}

// One window of the packaged catalogue: how to open it and the exact type it must come as.
struct CatalogueWindow {
    std::string name;
    std::function<Orvanta::UI::BaseWindow*(Orvanta::UI::WindowsManager&)> open;
    const std::type_info& type;
};

template <class TWindow>
CatalogueWindow Window(std::string name) {
    return {std::move(name), [](Orvanta::UI::WindowsManager& manager) { return manager.Open<TWindow>(); },
            typeid(TWindow)};
}

// Every window of the packaged catalogue.
std::vector<CatalogueWindow> PackagedCatalogue() {
    using namespace Client::Windows;
    return {
        Window<MenuWindow>("MenuWindow"),
        Window<ExitWindow>("ExitWindow"),
        Window<ExitGameWindow>("ExitGameWindow"),
        Window<GameWindow>("GameWindow"),
        Window<DailyGameWindow>("DailyGameWindow"),
        Window<TutorialWindow>("TutorialWindow"),
        Window<WinWindow>("WinWindow"),
        Window<LoseWindow>("LoseWindow"),
        Window<NotEnoughLivesWindow>("NotEnoughLivesWindow"),
        Window<GiftDeliveryWindow>("GiftDeliveryWindow"),
        Window<SettingsWindow>("SettingsWindow"),
        Window<SelectLanguageWindow>("SelectLanguageWindow"),
        Window<LoadingWindow>("LoadingWindow"),
        Window<NoInternetConnectionWindow>("NoInternetConnectionWindow"),
        Window<NoVideoAvailableWindow>("NoVideoAvailableWindow"),
        Window<TermsWindow>("TermsWindow"),
        Window<Client::Scripts::Game::ChangeFontSizePopup>("ChangeFontSizePopup"),
        Window<Client::Scripts::Game::ChangeLanguageBottomPopup>("ChangeLanguageBottomPopup"),
        Window<Client::Scripts::Game::ChangeLanguageConfirmationPopup>("ChangeLanguageConfirmationPopup"),
        Window<Client::Scripts::Game::SetKeyboardTypePopup>("SetKeyboardTypePopup"),
        Window<Client::Scripts::Game::PrivacyBottomPopup>("PrivacyBottomPopup"),
        Window<Client::Scripts::Game::DeleteAccountBottomPopup>("DeleteAccountBottomPopup"),
        Window<EraseDataWindow>("EraseDataWindow"),
        Window<ConfirmEraseWindow>("ConfirmEraseWindow"),
        Window<Client::Scripts::Game::ChangeUserNamePopup>("ChangeUserNamePopup"),
        Window<Client::Scripts::Game::NewLanguagePopover>("NewLanguagePopover"),
        Window<Client::Game::StartGamePopup>("StartGamePopup"),
        Window<Client::Game::TrophyClaimPopup>("TrophyClaimPopup"),
        Window<Client::Game::Loadings::LoadingLevelPopup>("LoadingLevelPopup"),
        Window<GiveShopsGiftSplash>("GiveShopsGiftSplash"),
        Window<FreeGiftPopover>("FreeGiftPopover"),
    };
}

// Each window opens as its own class, not as a subclass listed beside it, and nothing it needs is missing
// from the root scope.
TEST_F(StartUpTest, EachWindowOfThePackagedCatalogueOpensThroughTheRootScopesManager) {
    RunStartUp();
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    const std::vector<CatalogueWindow> windows = PackagedCatalogue();
    for (const CatalogueWindow& window : windows) {
        SCOPED_TRACE(window.name);
        Orvanta::UI::BaseWindow* opened = window.open(*windowsManager);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(typeid(*opened), window.type);
        Steps(30);
        EXPECT_TRUE(opened->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(windowsManager->TopWindow(opened->GetWindowLayersEnum()), opened);
        windowsManager->CloseFast(opened);
        Steps(2);
        EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The exit pop-ups report through the root's view of the windows' analytics: their opening and the answer.
TEST_F(StartUpTest, TheExitPopUpsReportTheirOpeningAndTheAnswer) {
    using Client::Windows::ExitWindow;
    using Orvanta::Analytics::AnalyticsEventRecorder;
    RunStartUp();
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    struct Case {
        ExitWindow::ExitType type;
        bool leave;
        std::vector<std::string> events;
        std::string action;
    };
    const Case cases[] = {
        {ExitWindow::ExitType::App, true, {"quit_app_popup_show", "quit_app_popup_action"}, "yes"},
        {ExitWindow::ExitType::Game, false, {"exit_game_popup_show", "exit_game_popup_action"}, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ExitWindow* popup = windowsManager->Open<ExitWindow>();
        ASSERT_NE(popup, nullptr);
        AnalyticsEventRecorder::Clear();
        popup->Initialize(
            c.type, [] {}, [] {});
        Steps(30);
        (c.leave ? popup->ExitButton() : popup->CancelButton())->Press();
        Steps(30);
        std::vector<std::string> names;
        for (const auto& event : AnalyticsEventRecorder::Events())
            if (event.Name.find("popup") != std::string::npos)
                names.push_back(event.Name);
        EXPECT_EQ(names, c.events);
        ASSERT_FALSE(AnalyticsEventRecorder::Events().empty());
        for (const auto& event : AnalyticsEventRecorder::Events())
            if (event.Name == c.events[1])
                EXPECT_EQ(event.Parameters.at("action"), Orvanta::Analytics::ParameterValue{c.action});
    }
}

// Each window of the packaged catalogue, opened in each offered language, shows translated texts that fit:
// no shown text is a key of the tables (one whose text is not the key itself), no label with a key is empty,
// and every label that shrinks to fit lies within its box, each word whole on its line.
TEST_F(StartUpTest, EachCatalogueWindowShowsTranslatedTextsThatFitInEveryOfferedLanguage) {
    using Orvanta::Localizations::AppLocalization;
    using Orvanta::Localizations::LocalizationManager;
    RunStartUp();
    // An off-screen phone, so that the texts are measured with the fonts they are drawn in.
    engine::render::DesktopHost host(*app, false, {1080, 1920});
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    const Orvanta::Localizations::testing::ShippedTexts english("en");
    for (const auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        auto switched = LocalizationManager::SetLanguage(language);
        StepUntil([&] { return switched.IsCompleted(); });
        ASSERT_TRUE(switched.GetResult()) << code;
        for (const CatalogueWindow& window : PackagedCatalogue()) {
            SCOPED_TRACE(window.name + " in " + code);
            Orvanta::UI::BaseWindow* opened = window.open(*windowsManager);
            ASSERT_NE(opened, nullptr);
            Steps(3);
            for (const engine::ui::Text* text :
                 opened->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) {
                if (!text->GetGameObject().ActiveInHierarchy())
                    continue;
                const std::string& shown = text->GetText();
                const std::string* keysText = english.Find(shown);
                EXPECT_FALSE(keysText && *keysText != shown)
                    << text->GetGameObject().Name() << " shows the key \"" << shown << "\"";
                const auto* view = text->GetComponent<Orvanta::Localizations::LocalizationText>();
                EXPECT_FALSE(view && !view->rule.key.empty() && shown.empty())
                    << text->GetGameObject().Name() << " shows nothing for \"" << view->rule.key << "\"";
                if (!text->BestFit())
                    continue;
                const engine::Rect box = text->GetRectTransform().GetRect();
                const engine::Vector4 margin = text->Margin();
                const engine::Vector2 laidOut = text->Layout().size;
                EXPECT_LE(laidOut.x, box.width - margin.x - margin.z + 0.5f)
                    << text->GetGameObject().Name() << " is wider than its box: \"" << shown << "\"";
                EXPECT_LE(laidOut.y, box.height - margin.y - margin.w + 0.5f)
                    << text->GetGameObject().Name() << " is taller than its box: \"" << shown << "\"";
            }
            windowsManager->CloseFast(opened);
            Steps(2);
        }
    }
}

// What the game's services answer after the first start-up: a fresh install, with nothing unlocked or
// pending but the first hint gift and the first-level tutorial, and the game's ads controller in place of the
// modules' default one.
TEST_F(StartUpTest, AFirstStartUpLeavesTheGameAsAFreshInstall) {
    RunStartUp();
    using namespace Client::Scripts::DataManger::Services;
    auto ads = std::dynamic_pointer_cast<Client::Managers::ClientAdsController>(
        RootContainer().Resolve<Orvanta::Ads::IAdsController>());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsInitialized()) << "the last stage initialises it";
    EXPECT_EQ(ads->DefaultInterstitialDelay(), 90) << "the built-in delay table's, for the first level";
    EXPECT_NE(std::dynamic_pointer_cast<Orvanta::AdsEngine::AdsPlatformFacade>(
                  RootContainer().ResolveAll<Orvanta::Ads::Base::IFacadePlatform>().back()),
              nullptr)
        << "the ad engine is the controller's platform";

    EXPECT_TRUE(RootContainer().Resolve<DailyService>()->IsUnlocked()) << "no remote unlock count: at once";
    EXPECT_FALSE(RootContainer().Resolve<ClassesDataService>()->IsVisible());
    EXPECT_FALSE(RootContainer().Resolve<QuizDataService>()->StartQuizDeeplink());
    EXPECT_TRUE(
        RootContainer().Resolve<Client::GameLifecycle::Data::IFreeHintAvailability>()->IsFreeHintAvailable());
    EXPECT_TRUE(
        RootContainer().Resolve<Client::Tutorials::TutorialDataService>()->IsNeededShowGameplayTutorial())
        << "the first-level tutorial is still to play";
    EXPECT_FALSE(RootContainer().Resolve<Orvanta::DeepLinks::DeepLinksManager>()->GrabDeeplink());
    EXPECT_NE(RootContainer().Resolve<Client::Scripts::Game::ISettingsService>(), nullptr);
    EXPECT_NE(RootContainer().Resolve<Client::Scripts::Services::IAlertPopups>(), nullptr);
    EXPECT_FALSE(RootContainer().Resolve<DeepLinkDataService>()->IsAnythingToShow("notification"));
    // The statistics' rows follow the sources' registration: themes, daily, quizzes.
    std::vector<std::string> statistics;
    for (const auto& source : RootContainer().ResolveAll<IDataStatistics>())
        statistics.push_back(source->Key());
    EXPECT_EQ(statistics, (std::vector<std::string>{"basic", "daily", "quizzes"}));
}

// The erase the settings lead to, with the root scope's services: the report with the session, the platforms
// asked to forget the player, the data folder emptied and the game quitting.
TEST_F(StartUpTest, ConfirmingTheEraseReportsItForgetsThePlayerEmptiesTheDataFolderAndQuits) {
    RunStartUp();
    namespace fs = std::filesystem;
    const fs::path dataFolder = Orvanta::Core::DataManager::DM::PersistentPath();
    ASSERT_FALSE(fs::is_empty(dataFolder)) << "the start-up saved the player's data";
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    auto* confirm = windowsManager->Open<Client::Windows::ConfirmEraseWindow>();
    ASSERT_NE(confirm, nullptr);
    Steps(30);
    const std::string session = Orvanta::Core::Tools::SessionManager::SessionID();
    confirm->EraseAll();
    const auto& events = sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "user_data_erase");
    EXPECT_NE(std::find(events.back().parameters.begin(), events.back().parameters.end(),
                        sdks::firebase::Parameter{"session_id", session}),
              events.back().parameters.end());
    EXPECT_FALSE(sdks::adjust::AdjustControl::Current().Forgotten()) << "not before the five seconds";

    Steps(60, 0.1f);
    EXPECT_TRUE(sdks::adjust::AdjustControl::Current().Forgotten());
    EXPECT_GE(sdks::firebase::FirebaseAnalyticsControl::Current().Resets(), 1);
    EXPECT_FALSE(sdks::firebase::FirebaseAnalyticsControl::Current().CollectionEnabled());
    app->Prefs().WaitForWrites();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{std::string(engine::PrefsStore::kFileName)})
        << "only the emptied preferences";
    EXPECT_TRUE(app->QuitRequested());
}

// The watchdog follows the start-up's windows; without its plug-in the game starts all the same.
TEST_F(ReturningPlayerTest, TheWatchdogKnowsTheMenuAndAMissingPlugInStopsNothing) {
    for (bool pluginMissing : {false, true}) {
        if (pluginMissing) {
            Restart();
            log->Clear();
            StartProgram();
            sdks::plugins::ANRPluginControl::Current().FailCalls("class not found");
        }
        RunStartUp();
        auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
        auto* menu = windowsManager->GetWindow<Client::Windows::MenuWindow>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(windowsManager->TopWindow(menu->GetWindowLayersEnum()), menu) << "the menu is up";
        const auto& params = sdks::plugins::ANRPluginControl::Current().Params();
        if (pluginMissing) {
            EXPECT_TRUE(params.empty());
            EXPECT_TRUE(
                log->Contains(engine::LogLevel::Warning, "[ANRCatcher] The watchdog plug-in cannot be made"));
        } else {
            EXPECT_TRUE(sdks::plugins::ANRPluginControl::Current().Started());
            // With no remote unlock count the daily puzzles are open at once: their welcome pop-up opens over
            // the menu of a fresh install.
            EXPECT_EQ(params.at("last_window"), "DailyUnlockPopup");
            EXPECT_EQ(params.at("session_id"), Orvanta::Core::Tools::SessionManager::SessionID());
        }
    }
}

// The local-data stage loads the hint gift, which the notification manager follows as one of its sources;
// a claim from the gift pop-over plans the next gift's notification and shows the splash.
TEST_F(ReturningPlayerTest, TheHintGiftIsLoadedAtStartUpAndItsClaimPlansItsNotification) {
    using namespace Client::Scripts::DataManger::Services;
    RunStartUp();
    auto& root = RootContainer();
    auto hints = root.Resolve<HintsRewardService>();
    EXPECT_TRUE(hints->IsEnabled());
    EXPECT_TRUE(hints->IsFreeHintAvailable()) << "a fresh install's gift is ready";
    auto sources = root.ResolveAll<Client::Scripts::Data::Notifications::IClientNotification>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(dynamic_cast<const void*>(sources[0].get()), dynamic_cast<const void*>(hints.get()));
    EXPECT_TRUE(
        dynamic_cast<Client::Windows::GiftPopover*>(root.Resolve<Client::Routing::IGiftPopover>().get()));

    const auto scheduledGift = [] {
        const auto& scheduled = sdks::plugins::PushManagerControl::Current().Scheduled();
        return std::count_if(scheduled.begin(), scheduled.end(), [](const auto& n) { return n.id == 600; });
    };
    EXPECT_EQ(scheduledGift(), 0);
    hints->GiveUserFreeHint("main_free_gift");
    EXPECT_FALSE(hints->IsFreeHintAvailable());
    Steps(2);
    EXPECT_EQ(scheduledGift(), 1) << "the next gift's notification";
    auto windowsManager = root.Resolve<Orvanta::UI::WindowsManager>();
    EXPECT_TRUE(windowsManager->IsOpened<Client::Windows::GiveShopsGiftSplash>());
    Steps(240);
    EXPECT_FALSE(windowsManager->IsOpened<Client::Windows::GiveShopsGiftSplash>());
}

// The first launch fixes the language and leaves the server-dependent services until the first window is
// open; a later launch skips the language stage and starts them before the game scene.
TEST_F(StartUpTest, OnlyTheFirstLaunchChoosesTheLanguageAndStartsTheServicesBehindTheFirstWindow) {
    using Client::Loading::CheckSupportedLanguageStage;
    const std::string servicesStarted = "[LocalNotificationManager] Listening";
    RunStartUp();
    EXPECT_TRUE(CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("lang")) << "the device's English is stored";
    EXPECT_EQ(app->Scenes().FindObjectOfType<Client::Windows::SelectLanguageWindow>(true), nullptr)
        << "a language the game has opens no window";
    EXPECT_LT(LineOf("Loading stage StartGame"), LineOf(servicesStarted));
    EXPECT_LT(LineOf("Loading stage FirstLaunchInitServerDependedServicesStage"), LineOf(servicesStarted));

    Restart();
    log->Clear();
    StartProgram();
    RunStartUp();
    EXPECT_FALSE(CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION())
        << "the stored language skips the stage";
    EXPECT_LT(LineOf("Loading stage InitServerDependedServicesStage"), LineOf(servicesStarted));
    EXPECT_LT(LineOf(servicesStarted), LineOf("Loading stage DeepLinkInitializeStage"));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// A device language the game does not have holds the start-up at the language window, above the splash,
// until the player's choice has been applied.
TEST_F(StartUpTest, AnUnsupportedDeviceLanguageWaitsForThePlayersChoice) {
    using Orvanta::Localizations::SystemLanguageOrvanta;
    app->GetPlatform().device.locale = "ja_JP";
    Steps(200);
    ASSERT_FALSE(log->Contains(engine::LogLevel::Info, "Start-up complete"));
    EXPECT_EQ(StageLines().back(), "Loading stage CheckSupportedLanguageStage (priority 1701)");
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    auto* window = windowsManager->GetWindow<Client::Windows::SelectLanguageWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
    auto* splash = app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::UI::SplashView>();
    ASSERT_NE(splash, nullptr);
    auto* windowCanvas = window->GetGameObject().GetComponent<engine::ui::Canvas>();
    ASSERT_NE(windowCanvas, nullptr);
    EXPECT_GT(windowCanvas->RenderSortingOrder(),
              splash->GetGameObject().GetComponent<engine::ui::Canvas>()->RenderSortingOrder())
        << "the player sees the window over the splash";
    auto* events = engine::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr) << "touches reach the window";
    auto hits = events->RaycastAll({540, 960});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->GetTransform().IsChildOf(window->GetGameObject().GetTransform()))
        << hits.front().gameObject->Name();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lang"));

    window->OnChooseLanguage.Invoke(SystemLanguageOrvanta::German);
    RunStartUp();
    EXPECT_EQ(Orvanta::Localizations::LocalizationManager::CurrentLanguage(), SystemLanguageOrvanta::German);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("lang"));
    bool reported = false;
    for (const auto& event : sdks::firebase::FirebaseAnalyticsControl::Current().Events()) {
        if (event.name != "language_update")
            continue;
        reported = true;
        ASSERT_GE(event.parameters.size(), 3u);
        EXPECT_EQ(event.parameters[0].name, "old");
        EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "ja");
        EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "de");
        EXPECT_EQ(event.parameters[2].name, "session_id");
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
}

// The menu is up before the splash starts to fade, so the splash fades into it.
TEST_F(ReturningPlayerTest, TheFirstWindowOpensBehindTheSplashWhichThenHides) {
    auto stepUntilStage = [&](const char* line) {
        for (int frame = 0; frame < 200 && !log->Contains(engine::LogLevel::Info, line); ++frame)
            Step();
        ASSERT_TRUE(log->Contains(engine::LogLevel::Info, line)) << line;
    };
    stepUntilStage("Loading stage StartGame (priority 2100)");
    auto* splash = app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::UI::SplashView>();
    ASSERT_NE(splash, nullptr);
    auto* splashGroup = splash->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(splashGroup, nullptr);
    auto* menu = app->Scenes().FindObjectOfType<Client::Windows::MenuWindow>();
    ASSERT_NE(menu, nullptr) << "the stage opened the menu";
    EXPECT_TRUE(menu->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(splashGroup->Alpha(), 1.0f) << "the splash still covers it";

    stepUntilStage("Loading stage FacebookInit (priority 2400)");
    EXPECT_EQ(splashGroup->Alpha(), 0.0f) << "the splash has faded out over the menu";
    RunStartUp();
    EXPECT_EQ(app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::UI::SplashView>(), nullptr);
    EXPECT_TRUE(menu->GetGameObject().ActiveInHierarchy());
    const auto& events = sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const sdks::firebase::LoggedEvent& event) { return event.name == "main_screen_show"; }),
              1)
        << "the menu routing opened it";
}

// A device language the game has is taken without a window, whichever it is.
TEST_F(StartUpTest, ASupportedDeviceLanguageIsTakenWithoutAWindow) {
    using Orvanta::Localizations::SystemLanguageOrvanta;
    struct Case {
        const char* locale;
        SystemLanguageOrvanta language;
    };
    for (const Case& test :
         {Case{"de_DE", SystemLanguageOrvanta::German}, Case{"pt_BR", SystemLanguageOrvanta::Portuguese}}) {
        SCOPED_TRACE(test.locale);
        Restart();
        log->Clear();
        engine::PlayerPrefs::DeleteAll();
        app->GetPlatform().device.locale = test.locale;
        StartProgram();
        RunStartUp();
        EXPECT_EQ(Orvanta::Localizations::LocalizationManager::CurrentLanguage(), test.language);
        EXPECT_TRUE(Client::Loading::CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION());
        EXPECT_EQ(app->Scenes().FindObjectOfType<Client::Windows::SelectLanguageWindow>(true), nullptr);
    }
}

// Destroying the loader while the language window waits ends the start-up there, quietly.
TEST_F(StartUpTest, TheLanguageWaitEndsWithTheLoader) {
    app->GetPlatform().device.locale = "ja_JP";
    Steps(200);
    ASSERT_EQ(StageLines().back(), "Loading stage CheckSupportedLanguageStage (priority 1701)");
    auto* loader = app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>();
    ASSERT_NE(loader, nullptr);
    engine::Destroy(loader->GetGameObject());
    Steps(10);
    EXPECT_EQ(StageLines().back(), "Loading stage CheckSupportedLanguageStage (priority 1701)");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "Start-up complete"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
}

// The menu's play button tapped through the scene's event system once the start-up has ended, on a device
// whose network the test sets (reachability and pings alike).
class MenuPlayTest : public StartUpTest {
  protected:
    MenuPlayTest() { returningPlayer = true; }

    void SetUp() override {
        UseTestNetwork();
        // The daily puzzles stay locked, so their welcome pop-up does not cover the menu's Play.
        if (!remoteValues)
            remoteValues = std::map<std::string, std::string>{{"levelsCountForDaily", "10"}};
        StartUpTest::SetUp();
    }

    void UseTestNetwork() { app->GetPlatform().network = network; }
    void SetOnline(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
        network->SetPingAnswer(online ? engine::PingStatus::Success : engine::PingStatus::Failed);
    }

    // Leaves the first theme of the sample content in the themes cache for the next run, as a run that
    // had downloaded it would.
    void SeedTheFirstTheme() {
        namespace pb = com::orvanta::quintavo;
        auto themes = RootContainer().Resolve<Client::Scripts::DataManger::Services::ThemesDataService>();
        pb::ActualThemesList cache;
        pb::ThemeData& theme = *cache.add_themesdata();
        theme.set_key(1001);
        theme.set_name("Into the woods");
        theme.set_prior(1);
        theme.set_lang("en");
        theme.set_groupkey(themes->GroupKey());
        pb::ThemeLevel& level = *theme.add_levels();
        level.set_key(100101);
        level.set_phrase(
            "Foresters have long said that great oaks from little acorns grow: big things start small.");
        level.set_solution("Great oaks from little acorns grow");
        const std::pair<const char*, const char*> clues[] = {
            {"ACORN", "The small nut that holds an oak to come"},
            {"GROW", "What a seedling does with rain and sun"},
            {"MIST", "A thin cloud that sits low among the trees"},
            {"LEAF", "A flat green part of a plant that drinks light"},
            {"OAK", "A broad tree with hard wood and lobed leaves"}};
        for (const auto& [word, question] : clues) {
            pb::ThemeLevelWord& clue = *level.add_words();
            clue.set_word(word);
            clue.set_question(question);
        }
        auto saving = RootContainer()
                          .Resolve<Client::DataManger::AppDataProvider::LevelsDataProvider>()
                          ->SaveCachedThemesAsync(cache);
        StepUntil([&] { return saving.IsCompleted(); });
        ASSERT_TRUE(saving.GetResult());
    }

    // A second run over the same data folder.
    void RunAgain() {
        Restart();
        log->Clear();
        UseTestNetwork();
        StartProgram();
        RunStartUp();
    }

    Client::Windows::MenuWindow& Menu() {
        auto* menu =
            RootContainer().Resolve<Orvanta::UI::WindowsManager>()->GetWindow<Client::Windows::MenuWindow>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // A tap at the middle of the play button, as a player's finger would land, then the frames after it.
    void TapPlay() {
        engine::Input::SetSource(input);
        const auto corners = engine::ui::RequireRectTransform(*Menu().PlayButton()).GetWorldCorners();
        input->Tap(engine::ui::RectTransformUtility::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
        Steps(60);
        CloseATestAd();
    }
    // A level's start may show the MAX stand-in's test ad: the player closes it once its button works.
    void CloseATestAd() {
        sdks::TestAdScreen& ads = sdks::TestAdScreen::Current();
        if (!ads.Shown())
            return;
        for (int frame = 0; frame < 300 && !ads.CloseEnabled(); ++frame)
            Step();
        ads.TapClose();
        Steps(60);
    }

    int Events(const std::string& name, const std::string& placement = "") const {
        int count = 0;
        for (const auto& event : sdks::firebase::FirebaseAnalyticsControl::Current().Events()) {
            if (event.name != name)
                continue;
            if (placement.empty())
                ++count;
            for (const auto& parameter : event.parameters)
                if (!placement.empty() && parameter.name == "placement" &&
                    std::get<std::string>(parameter.value) == placement)
                    ++count;
        }
        return count;
    }

    void ExpectNoErrorLogged() {
        for (const auto& entry : log->Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
    }

    Orvanta::Core::StateMachine::IBaseState* MainState() {
        return RootContainer()
            .Resolve<Client::GameLifecycle::Modes::MainGameplayStateMachine>()
            ->ActiveState();
    }

    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
};

// Without a connection play shows the no-internet alert for the start of a level, reported for the main
// screen, and starts nothing.
TEST_F(MenuPlayTest, OfflinePlayShowsTheNoInternetAlertForTheStartOfALevel) {
    SetOnline(false);
    RunStartUp();
    TapPlay();
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    EXPECT_EQ(Events("game_start_touch", "main_screen"), 1) << "the tap reached the button";
    auto* alert = windowsManager->GetWindow<Client::Windows::NoInternetConnectionWindow>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(windowsManager->IsOpened<Client::Windows::NoInternetConnectionWindow>());
    const std::string levelsText =
        Orvanta::Localizations::LocalizationManager::TranslateKey("no_connection_levels_text", false);
    auto texts = alert->GetGameObject().GetComponentsInChildren<engine::ui::Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const engine::ui::Text* text) {
        return text->GetText() == levelsText;
    })) << "the description says the levels need a connection";
    EXPECT_EQ(Events("no_connection_show", "main"), 1);
    EXPECT_EQ(MainState(), nullptr) << "no level is started";
    EXPECT_FALSE(windowsManager->IsOpened<Client::Windows::GameWindow>());
    EXPECT_FALSE(windowsManager->IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    ExpectNoErrorLogged();
}

// Online, before any theme is on the device, play waits for the first theme behind the loading pop-up.
TEST_F(MenuPlayTest, OnlinePlayBeforeAnyThemeWaitsBehindTheLoadingPopup) {
    SetOnline(true);
    RunStartUp();
    TapPlay();
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    EXPECT_EQ(Events("game_start_touch", "main_screen"), 1);
    EXPECT_TRUE(windowsManager->IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    EXPECT_FALSE(windowsManager->IsOpened<Client::Windows::NoInternetConnectionWindow>());
    EXPECT_EQ(MainState(), nullptr) << "the level waits for its theme";
    ExpectNoErrorLogged();
}

// Online, with the first theme in the cache, play starts the main level: its machine is in the game loop
// and the game screen is the one the player sees.
TEST_F(MenuPlayTest, OnlinePlayWithACachedThemeStartsTheMainLevelOnTheGameScreen) {
    SetOnline(true);
    RunStartUp();
    SeedTheFirstTheme();
    RunAgain();
    TapPlay();
    auto windowsManager = RootContainer().Resolve<Orvanta::UI::WindowsManager>();
    EXPECT_EQ(Events("game_start_touch", "main_screen"), 1);
    EXPECT_NE(dynamic_cast<Client::GameLifecycle::Modes::GameLoopState*>(MainState()), nullptr)
        << "the main machine plays the level";
    EXPECT_EQ(RootContainer().Resolve<Client::GameLifecycle::Data::MainGameplayContext>()->StartArgs.LevelId,
              100101)
        << "the cached theme's first level";
    auto* game = windowsManager->GetWindow<Client::Windows::GameWindow>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(windowsManager->TopWindow(game->GetWindowLayersEnum()), game);
    EXPECT_FALSE(windowsManager->IsOpened<Client::Windows::MenuWindow>());
    EXPECT_FALSE(windowsManager->IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    ExpectNoErrorLogged();
}

// A fresh install's first start, on a device whose network the test sets: the start-up opens the tutorial
// level, the lesson is played to its win, and the win screen leads through the welcome gift to the first main
// level.
class FirstRunTest : public MenuPlayTest {
  protected:
    FirstRunTest() { returningPlayer = false; }

    Orvanta::UI::WindowsManager& Windows() { return *RootContainer().Resolve<Orvanta::UI::WindowsManager>(); }
    void TapAt(engine::Vector3 world) {
        input->Tap(engine::ui::RectTransformUtility::WorldToScreenPoint(world));
        Steps(30);
    }
    // A tap at the middle of the button, then time for what it opens.
    void TapButton(const engine::Component& button) {
        const auto corners = engine::ui::RequireRectTransform(button).GetWorldCorners();
        TapAt((corners[0] + corners[2]) * 0.5f);
        Steps(120);
    }

    // Runs the start-up and wins the lesson; the win screen's opening ends and its permission and consent
    // answer at once, so it is touchable.
    void WinTheLesson() {
        RunStartUp();
        ASSERT_TRUE(Windows().IsOpened<Client::Windows::TutorialWindow>())
            << "a fresh install opens the lesson";
        ASSERT_FALSE(Windows().IsOpened<Client::Windows::MenuWindow>());
        engine::Input::SetSource(input);
        const std::string taps = Client::testing::PlayLesson(
            Windows(), [this] { Step(); }, [this](engine::Vector3 at) { TapAt(at); });
        ASSERT_TRUE(Windows().IsOpened<Client::Windows::WinWindow>()) << "taps: " << taps;
        Steps(180);
    }
    void Continue() { TapButton(*Windows().GetWindow<Client::Windows::WinWindow>()->ContinueButton()); }
    // The gift's button once it has faded in.
    void ContinueFromTheGift() {
        Steps(240);
        auto* gift = Windows().GetWindow<Client::Windows::GiftDeliveryWindow>();
        ASSERT_NE(gift, nullptr);
        TapButton(*gift->ContinueButton());
        Steps(60);
        CloseATestAd();
    }
    Orvanta::Core::StateMachine::IBaseState* TutorialState() {
        return RootContainer()
            .Resolve<Client::GameLifecycle::Tutorials::TutorialGameplayStateMachine>()
            ->ActiveState();
    }
};

// Online with the first theme cached, the win screen's continue opens the gift and the gift's continue starts
// the theme's first level on the main machine, the tutorial machine done.
TEST_F(FirstRunTest, OnlineTheWinLeadsThroughTheGiftToTheFirstMainLevel) {
    SetOnline(true);
    RunStartUp();
    SeedTheFirstTheme();
    Restart();
    log->Clear();
    UseTestNetwork();
    StartProgram();
    WinTheLesson();
    Continue();
    EXPECT_TRUE(Windows().IsOpened<Client::Windows::GiftDeliveryWindow>());
    EXPECT_FALSE(Windows().IsOpened<Client::Windows::WinWindow>()) << "the gift replaces the win screen";
    EXPECT_EQ(Events("win_screen_action"), 1);
    Steps(240);
    auto* gift = Windows().GetWindow<Client::Windows::GiftDeliveryWindow>();
    ASSERT_TRUE(gift && gift->ButtonGroup());
    EXPECT_EQ(gift->ButtonGroup()->Alpha(), 1.0f) << "the button has faded in";
    ContinueFromTheGift();
    EXPECT_EQ(Events("game_start_touch", "after_tutor"), 1);
    EXPECT_NE(dynamic_cast<Client::GameLifecycle::Modes::GameLoopState*>(MainState()), nullptr);
    EXPECT_EQ(RootContainer().Resolve<Client::GameLifecycle::Data::MainGameplayContext>()->StartArgs.LevelId,
              100101);
    EXPECT_NE(dynamic_cast<Client::GameLifecycle::Tutorials::DisposeStateTutorial*>(TutorialState()), nullptr)
        << "the tutorial machine is disposed";
    EXPECT_TRUE(Windows().IsOpened<Client::Windows::GameWindow>());
    EXPECT_FALSE(Windows().IsOpened<Client::Windows::GiftDeliveryWindow>());
    ExpectNoErrorLogged();
}

// Online before any theme arrived, the gift's continue waits behind the loading pop-up and starts nothing.
TEST_F(FirstRunTest, OnlineBeforeAnyThemeTheGiftsContinueWaitsBehindTheLoadingPopup) {
    SetOnline(true);
    WinTheLesson();
    Continue();
    ContinueFromTheGift();
    EXPECT_EQ(Events("game_start_touch", "after_tutor"), 1);
    EXPECT_TRUE(Windows().IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    EXPECT_EQ(MainState(), nullptr);
    EXPECT_NE(dynamic_cast<Client::GameLifecycle::Tutorials::WinStateTutorial*>(TutorialState()), nullptr)
        << "the win state waits for the theme";
    ExpectNoErrorLogged();
}

// The connection lost once the gift is open, the gift's continue shows the no-internet alert for the place
// after the tutorial and starts nothing.
TEST_F(FirstRunTest, TheConnectionLostBeforeTheGiftsContinueShowsTheAlertAfterTheTutorial) {
    SetOnline(true);
    WinTheLesson();
    Continue();
    ASSERT_TRUE(Windows().IsOpened<Client::Windows::GiftDeliveryWindow>());
    SetOnline(false);
    Steps(300);
    ContinueFromTheGift();
    EXPECT_TRUE(Windows().IsOpened<Client::Windows::NoInternetConnectionWindow>());
    EXPECT_EQ(Events("no_connection_show", "after_tutor"), 1);
    EXPECT_FALSE(Windows().IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    EXPECT_EQ(MainState(), nullptr);
}

// Offline, the win screen's continue shows the no-internet alert instead of the gift; the lesson is done all
// the same, so the next start opens the menu.
TEST_F(FirstRunTest, OfflineTheWinShowsTheNoInternetAlertAndTheNextStartTheMenu) {
    SetOnline(false);
    WinTheLesson();
    Continue();
    EXPECT_TRUE(Windows().IsOpened<Client::Windows::NoInternetConnectionWindow>());
    EXPECT_FALSE(Windows().IsOpened<Client::Windows::GiftDeliveryWindow>());
    EXPECT_EQ(Events("win_screen_action"), 0) << "the gift was not given";
    EXPECT_TRUE(RootContainer()
                    .Resolve<Client::Scripts::DataManger::Services::UserDataService>()
                    ->TutorialCompleted())
        << "the lesson is done all the same";

    Restart();
    log->Clear();
    UseTestNetwork();
    SetOnline(true);
    StartProgram();
    RunStartUp();
    EXPECT_TRUE(Windows().IsOpened<Client::Windows::MenuWindow>()) << "the next start opens the menu";
    EXPECT_FALSE(Windows().IsOpened<Client::Windows::TutorialWindow>());
}

// The sample content compiled for and served by the project's content server, which a copy of the packaged
// resources names as the host, with the sample's remote values: the game's whole road from the server to the
// board, on the manual clock.
class ContentRoadTest : public MenuPlayTest {
  protected:
    void SetUp() override {
        const std::filesystem::path samples =
            std::filesystem::path(CommandLine::DefaultResourcesFolder()).parent_path() / "content";
        std::filesystem::create_directories(Tree());
        content = std::make_unique<Quintavo::Content::ContentServer>(
            Quintavo::Content::ContentServerOptions{Tree(), 0, {}, [](const std::string&) {}});
        Quintavo::Content::CompileOptions options{samples, "content", Tree(), std::nullopt,
                                                  std::chrono::floor<std::chrono::days>(clock->UtcNow())};
        options.build.baseUrl = content->BaseUrl();
        Quintavo::Content::ContentCompiler::Compile(options);
        std::filesystem::copy(CommandLine::DefaultResourcesFolder(), resources.Path(),
                              std::filesystem::copy_options::recursive);
        const std::string core = resources / "CoreConfig.asset";
        auto config = engine::json::Parse(engine::io::ReadAllText(core));
        config["ServersMainHostUrl"] = content->BaseUrl();
        config["ServerDefaultUrls"] = {content->BaseUrl()};
        engine::io::WriteAllText(core, config.dump(4));
        resourcesFolder = resources.Path().string();
        remoteValues = ReadRemoteValues((samples / "remote-config.json").string());
        MenuPlayTest::SetUp();
    }

    std::filesystem::path Tree() const { return served.Path() / "tree"; }

    // The next run over an emptied data folder: a fresh install, but for the tutorial done.
    void StartAFreshInstall() {
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        SeedTutorialDone();
        app = std::make_unique<engine::App>(Options());
        log->Clear();
        UseTestNetwork();
        StartProgram();
    }

    template <class W>
    bool IsOpened() {
        return RootContainer().Resolve<Orvanta::UI::WindowsManager>()->IsOpened<W>();
    }
    bool InTheLevel() {
        return dynamic_cast<Client::GameLifecycle::Modes::GameLoopState*>(MainState()) != nullptr;
    }
    // Frames of the manual clock, each after the work other threads have posted, until the condition holds;
    // whether it did within the seconds of game time.
    template <class Condition>
    bool Within(float seconds, Condition condition) {
        for (float waited = 0; waited <= seconds && !condition(); waited += kFrame) {
            app->MainQueue().WaitForWork(std::chrono::milliseconds(1));
            Step();
        }
        return condition();
    }
    std::vector<std::string> ContentWarnings() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == engine::LogLevel::Warning && entry.message.starts_with("[JsonDataProvider]"))
                lines.push_back(entry.message);
        return lines;
    }

    engine::io::testing::TempFolder served;
    engine::io::testing::TempFolder resources;
    std::unique_ptr<Quintavo::Content::ContentServer> content;
};

// Whatever goes wrong with the first theme of a fresh install, the loading pop-up gives way to the
// no-internet alert within the bounded wait and the failure is logged once, naming the document, the host and
// why; once the server mends, the alert's try-again starts the level. A stall is cut by the alert before the
// transfer's own time limit logs it.
TEST_F(ContentRoadTest, EachFaultOfTheFirstThemeEndsInTheAlertAndTryAgainStartsTheLevelOnceItMends) {
    using Quintavo::Content::Misbehaviour;
    struct Case {
        const char* fault;
        std::function<void(Misbehaviour&)> misbehave;
        const char* logged;  // empty: nothing within the wait
    };
    const Case cases[] = {
        {"status 500", [](Misbehaviour& m) { m.failStatus = 500; }, "HTTP status 500"},
        {"truncated", [](Misbehaviour& m) { m.truncate = true; }, "transfer closed"},
        {"redirect loop", [](Misbehaviour& m) { m.redirectLoop = true; }, "redirects"},
        {"random bytes", [](Misbehaviour& m) { m.garbage = true; }, "not Base64"},
        // A wrong key fails the padding check, or, about once in 256 salts, gives bytes that are no JSON.
        {"other pass phrase", [](Misbehaviour& m) { m.wrongPassphrase = true; },
         "cannot be decrypted|not valid JSON"},
        {"100 MB", [](Misbehaviour& m) { m.oversize = 100u << 20; }, "too large: more than 16777216 bytes"},
        {"stall", [](Misbehaviour& m) { m.delay = std::chrono::seconds(30); }, ""},
    };
    const float wait = Orvanta::Core::DataManager::Provider::ContentLoadingConfig{}.LoadingLevelsWaitSeconds;
    const std::string firstTheme =
        "\"db/last-user-themegroup/EN_Main/0/-1\" failed at " + content->BaseUrl() + ": ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Misbehaviour misbehaviour;
        misbehaviour.onlyPaths = "last-user-themegroup";
        c.misbehave(misbehaviour);
        content->SetMisbehaviour(misbehaviour);
        if (&c != cases)
            StartAFreshInstall();
        SetOnline(true);
        RunStartUp();
        TapPlay();
        ASSERT_TRUE(IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
        ASSERT_TRUE(
            Within(wait + 1, [&] { return IsOpened<Client::Windows::NoInternetConnectionWindow>(); }));
        EXPECT_FALSE(IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
        EXPECT_FALSE(InTheLevel());
        const std::vector<std::string> warnings = ContentWarnings();
        if (*c.logged) {
            // One warning a try: how many tries fit in the wait depends on the machine's load.
            ASSERT_FALSE(warnings.empty());
            for (const std::string& warning : warnings)
                EXPECT_TRUE(std::regex_search(warning, std::regex(firstTheme + ".*(" + c.logged + ")")))
                    << warning;
        } else {
            EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
        }

        content->SetMisbehaviour({});
        Steps(60);  // the alert's opening
        RootContainer()
            .Resolve<Orvanta::UI::WindowsManager>()
            ->GetWindow<Client::Windows::NoInternetConnectionWindow>()
            ->TryAgainButton()
            ->Press();
        EXPECT_TRUE(Within(wait, [&] { return InTheLevel(); })) << "a later success starts the level";
        EXPECT_FALSE(IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    }
}

// A theme that comes on a later try, within the wait, closes the pop-up and starts the level by itself.
TEST_F(ContentRoadTest, AFirstThemeThatFailsTwiceStartsTheLevelWithinTheWait) {
    Quintavo::Content::Misbehaviour failing;
    failing.failStatus = 503;
    failing.onlyPaths = "last-user-themegroup";
    failing.times = 2;
    content->SetMisbehaviour(failing);
    SetOnline(true);
    RunStartUp();
    TapPlay();
    EXPECT_TRUE(Within(10, [&] { return InTheLevel(); }));
    EXPECT_FALSE(IsOpened<Client::Windows::NoInternetConnectionWindow>());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Info, "\"db/last-user-themegroup/EN_Main/0/-1\" arrived after"));
}

// With themes on the device a damaged server plays no part: the cached theme is played, and what the server
// sent is logged once a document.
TEST_F(ContentRoadTest, AFaultAfterACachedThemeKeepsTheCachedOneAndLogs) {
    SetOnline(true);
    RunStartUp();
    using Client::Scripts::DataManger::Services::ThemesDataService;
    ASSERT_TRUE(
        Within(30, [&] { return RootContainer().Resolve<ThemesDataService>()->AllThemesQueueLoaded(); }));

    Quintavo::Content::Misbehaviour garbage;
    garbage.garbage = true;
    garbage.onlyPaths = "/db/";
    content->SetMisbehaviour(garbage);
    RunAgain();
    TapPlay();
    EXPECT_TRUE(InTheLevel());
    EXPECT_EQ(RootContainer().Resolve<Client::GameLifecycle::Data::MainGameplayContext>()->StartArgs.LevelId,
              100101)
        << "the cached theme's first level";
    Within(2, [] { return false; });
    const std::vector<std::string> warnings = ContentWarnings();
    ASSERT_FALSE(warnings.empty());
    std::set<std::string> documents;
    for (const std::string& line : warnings) {
        EXPECT_NE(line.find(": not Base64"), std::string::npos) << line;
        documents.insert(line.substr(0, line.find(" failed")));
    }
    EXPECT_EQ(documents.size(), warnings.size()) << "once a document";
}

// The day's quiz, asked for as the daily goals ask: the sample server's quiz arrives behind the loading
// pop-up, and the routing starts the quiz machine of the root, which shows its first question.
TEST_F(ContentRoadTest, TheDaysQuizFromTheServerStartsTheQuizMachineThroughTheRouting) {
    SetOnline(true);
    RunStartUp();
    using Client::Scripts::DataManger::Services::QuizDataService;
    auto quiz = RootContainer().Resolve<QuizDataService>();
    ASSERT_TRUE(quiz->IsFeatureEnabled()) << "the sample's remote values switch the quiz on";
    quiz->StartQuizFromDailyGoals();
    auto machine = RootContainer().Resolve<Client::GameLifecycle::Modes::QuizGameplayStateMachine>();
    ASSERT_TRUE(Within(10, [&] {
        return dynamic_cast<Client::GameLifecycle::Modes::GameLoopStateQuizGameplay*>(
                   machine->ActiveState()) != nullptr;
    }));
    ASSERT_NE(quiz->CurrentQuiz(), nullptr);
    EXPECT_TRUE(IsOpened<Client::Windows::QuizWindow>());
    EXPECT_FALSE(IsOpened<Client::Game::Loadings::LoadingLevelPopup>());
    EXPECT_FALSE(InTheLevel()) << "the main machine stays idle";
    ExpectNoErrorLogged();
}

// The game, the compiler and the server read one pass phrase: the packaged "ContentCryptoConfig" asset's.
// What the compiler wrote with a phrase of that asset reads in the game once its packaged settings are
// applied, and not with the default phrase.
TEST(PackagedPassphraseTest, ThePackagedPhraseDecryptsWhatTheCompilerWroteWithIt) {
    using Orvanta::Core::DataManager::AESHelper;
    engine::io::testing::TempFolder resources;
    engine::io::WriteAllText(resources / "ContentCryptoConfig.asset",
                             R"({"$type": "ContentCryptoConfig", "ThemePassphrase": "tests-own-phrase"})");
    Quintavo::Content::ConfigureContentPassphrase(resources.Path());
    const std::filesystem::path samples =
        std::filesystem::path(CommandLine::DefaultResourcesFolder()).parent_path() / "content";
    const std::string theme =
        Quintavo::Content::ContentCompiler::Build(Quintavo::Content::ContentParser::Parse(samples, "content"),
                                                  std::chrono::sys_days{std::chrono::year{2026} / 1 / 1})
            .served.Find(Quintavo::Content::ContentPaths::Theme("EN_Main", 1001))
            ->bytes;

    AESHelper::Configure({});
    std::string withTheDefault;
    try {
        withTheDefault = AESHelper::DecryptTheme(theme);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(withTheDefault.find("Into the woods"), std::string::npos);

    engine::App app;
    Client::UsePackagedFolders(resources.Path().string());
    Client::RegisterPackagedContent();
    Modules::ApplyPackagedSettings();
    EXPECT_NE(AESHelper::DecryptTheme(theme).find("Into the woods"), std::string::npos);
    AESHelper::Configure({});
}

}  // namespace
