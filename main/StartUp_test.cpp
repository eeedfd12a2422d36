#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "engine/testing/RestartFixture.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "keyboard/input/InputHandler.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "model/progress/ProgressListDataModel.h"
#include "modules/PackagedContent.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/user/UserDataService.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/windows/WindowLayer.h"
#include "ui/windows/WindowsManager.h"

namespace {

using Client::DataModels::ProgressListDataModel;
using Orvanta::Core::Audio::DataModel::AudioManagerDataModel;

// The program's start-up as main runs it, from the repository's packaged resources, on the manual clock; a
// restart runs the program again over the same data folder.
class StartUpTest : public engine::testing::RestartFixture {
  protected:
    void SetUp() override { StartProgram(); }

    void StartProgram() {
        Client::UsePackagedFolders(CommandLine::DefaultResourcesFolder());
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

    std::vector<std::string> StageLines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.message.starts_with("Loading stage "))
                lines.push_back(entry.message);
        return lines;
    }

    engine::ScopedLogCapture log;
};

TEST_F(StartUpTest, ThePackagedRootScopeRunsTheWholeStartUpToItsEnd) {
    RunStartUp();
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    std::vector<std::string> stages = StageLines();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Loading stage WaitForData (priority 1900)");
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
    EXPECT_FALSE(windowsManager->IsWindowShowBanner());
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
    EXPECT_FALSE(features->IsQuizEnabled());
    EXPECT_FALSE(features->IsClassesEnabled());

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

}  // namespace
