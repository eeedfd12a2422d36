#include "gameplay/common/ACommonPrepareState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/testing/ScriptedAdsController.h"
#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/MainTimer.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "engine/text/Utf.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/lifecycle/AGameplay.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "keyboard/view/KeyboardTemplates.h"
#include "model/SystemLanguageOrvanta.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/WindowsConfig.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::AStates {
namespace {

namespace pb = com::orvanta::quintavo;
namespace Gameplay = Orvanta::Core::GameLifecycle::Gameplay;
using namespace Gameplay::States;
using Data::GameLoopArgs;
using Data::MainGameplayContext;
using Data::StartArgs;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Keyboard = ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;

// The game screen as the preparation sees it; it records what it is told.
class StandInGameWindow : public Orvanta::UI::BaseGameWindow, public Data::IGameWindow {
  public:
    Orvanta::UI::BaseGameWindow& Window() override { return *this; }
    void Initialize(const pb::ThemeLevel& level, const Scripts::Data::DefaultLevelData& levelData,
                    int countOfLetters, pb::FontSize fontSize, const std::string& title) override {
        initializedWith = level.key();
        board = levelData;
        this->countOfLetters = countOfLetters;
        this->fontSize = fontSize;
        this->title = title;
    }
    Keyboard* KeyboardView() const override { return keyboard; }
    void SetHintBadgeText(const std::string& text) override { hintBadge = text; }
    void SetFreeHintBadgeActive(bool active) override { freeHintBadge = active; }

    std::optional<int64_t> initializedWith;
    Scripts::Data::DefaultLevelData board;
    int countOfLetters = 0;
    pb::FontSize fontSize = pb::FontSize::Default;
    std::string title;
    std::string hintBadge;
    std::optional<bool> freeHintBadge;
    Keyboard* keyboard = nullptr;
};
class TestLoadingWindow : public Orvanta::UI::BaseLoadingWindow {};

// What the variant hands the preparation, and what it was asked to do.
struct Stage {
    std::optional<pb::ThemeLevel> level;
    pb::ProgressData progress;
    int startedSaves = 0;
    std::vector<GameLoopArgs> loops;
    int disposals = 0;
    std::shared_ptr<engine::GameObject> keyboardTemplate;
};
Stage* stage = nullptr;

MainGameplayContext& ContextOf(const Gameplay::Scope& scope) {
    return dynamic_cast<MainGameplayContext&>(scope.Context());
}

class TestPrepare : public ACommonPrepareState {
  public:
    using ACommonPrepareState::ACommonPrepareState;

  protected:
    std::string ThemeTitle() const override { return "Weather"; }
    std::string ThemeId() const override { return "5021"; }
    const pb::ThemeLevel* GetLevel() override { return stage->level ? &*stage->level : nullptr; }
    void SetContextData() override {
        ContextOf(Scope())
            .SetProgress(stage->progress)
            .SetIsInProgress(stage->progress.currentlevelprogress().wasstarted());
    }
    void SetDataAfterPrepareLevelData(StartArgs payload) override {
        payload.LevelId = Level.key();
        Prepared.LevelData.LevelKeyAnalytics = Level.key();
        ContextOf(Scope()).StartArgs = payload;
    }
    Data::IGameWindow& GetGameWindow() override {
        auto* window = WindowsManager->GetWindow<StandInGameWindow>();
        if (!window->keyboard)
            window->keyboard =
                engine::Instantiate(*stage->keyboardTemplate,
                                    window->GetGameObject().GetComponent<engine::ui::RectTransform>())
                    .GetComponent<Keyboard>();
        return *window;
    }
    void SetLevelStartedAndSave() override {
        ++stage->startedSaves;
        stage->progress.mutable_currentlevelprogress()->set_wasstarted(true);
    }
};

class TestGameLoop : public AGameLoopState<GameLoopArgs> {
  public:
    using AGameLoopState::AGameLoopState;

  protected:
    void DoEnter(const GameLoopArgs& args) override { stage->loops.push_back(args); }
    void OnWin() override {}
    void OnLose() override {}
    void OnExit() override {}
};
struct WonArgs {};
class TestWin : public AWinState<WonArgs> {
  public:
    using AWinState::AWinState;

  protected:
    void ShowWinWindow(const WonArgs&) override {}
};
class TestLose : public ALoseState<LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const LoseArgs&) override {}
};
class TestDispose : public ADisposeState<DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

class TestMachine : public Gameplay::AGameplayStateMachine<StartArgs> {
  protected:
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetPrepareState() override {
        return NewState<TestPrepare>();
    }
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetDisposeState() override {
        return NewState<TestDispose>();
    }
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetGameLoopState() override {
        return NewState<TestGameLoop>();
    }
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetWinState() override {
        return NewState<TestWin>();
    }
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetLoseState() override {
        return NewState<TestLose>();
    }
};

class TestGameplay : public Gameplay::AGameplay {
  public:
    void Reset() override { ++stage->disposals; }
};

class NoVibration final : public Orvanta::UI::IVibrationManager {
  public:
    void Init() override {}
    bool EnabledSettings() const override { return false; }
    void SetEnabledSettings(bool) override {}
    bool IsSupport() const override { return false; }
    void VibrateIfSupportAndEnabled(Orvanta::UI::VibrationType) override {}
    void VibrateIfSupportAndEnabled(std::int64_t, std::int32_t) override {}
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>&, std::int32_t) override {}
};

class StoredUserData final : public Data::IUserDataSource {
  public:
    pb::UserData& UserData() override { return record; }
    pb::UserData record;
};

class RecordingLockTypes final : public Data::ITutorialLockTypes {
  public:
    void SetCachedLockTypes(std::shared_ptr<const std::set<LockType>> lockTypes) override {
        received.push_back(std::move(lockTypes));
    }
    std::vector<std::shared_ptr<const std::set<LockType>>> received;
};

class ScriptedFreeHints final : public Data::IFreeHintAvailability {
  public:
    bool IsFreeHintAvailable() const override { return available; }
    bool available = false;
};

struct Services {
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads;
    std::shared_ptr<TestMachine> machine;
    std::shared_ptr<TestGameplay> gameplay;
    std::shared_ptr<MainGameplayContext> context;
    engine::Ref<Orvanta::UI::WindowsManager> managerTemplate;
    std::shared_ptr<StoredUserData> userData;
    std::shared_ptr<RecordingLockTypes> lockTypes;
    std::shared_ptr<ScriptedFreeHints> freeHints;
};

class LevelScope : public engine::di::LifetimeScope {
  public:
    explicit LevelScope(Services services) : _services(std::move(services)) {}

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        using Orvanta::Core::Tools::Extensions::RegisterSingleton;
        builder.RegisterInstance(_services.ads).As<Orvanta::Ads::IAdsController>().AsSelf();
        RegisterSingleton<Orvanta::Core::Container::InstantiateManager>(builder);
        builder.RegisterComponentInNewCopy(_services.managerTemplate, engine::di::OnSceneLoad::Keep);
        builder.RegisterSingleton<Orvanta::Analytics::Services::LevelProgressionAnalytics>();
        builder.RegisterSingleton<Orvanta::Analytics::Services::GameEconomyAnalytics>();
        RegisterSingleton<::Client::Currencies::DefaultHintCurrencyManager>(builder);
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelStartedSignalProducer>();
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer>();
        builder.RegisterInstance(std::make_shared<NoVibration>()).As<Orvanta::UI::IVibrationManager>();
        builder.RegisterInstance(_services.userData).As<Data::IUserDataSource>();
        if (_services.lockTypes)
            builder.RegisterInstance(_services.lockTypes).As<Data::ITutorialLockTypes>();
        if (_services.freeHints)
            builder.RegisterInstance(_services.freeHints).As<Data::IFreeHintAvailability>();
        const Gameplay::Scope scope(*_services.machine, *_services.gameplay, *_services.context);
        builder.RegisterInstance(_services.machine).WithParameter(scope);
        builder.RegisterInstance(_services.gameplay).WithParameter(scope);
        builder.RegisterInstance(_services.context);
    }

  private:
    Services _services;
};

constexpr std::array<Orvanta::UI::WindowLayerSettings, 4> kLayers = {{
    {Orvanta::UI::WindowLayersEnum::Fullscreen, 0, false},
    {Orvanta::UI::WindowLayersEnum::Popup, 100, true},
    {Orvanta::UI::WindowLayersEnum::Splash, 200, false},
    {Orvanta::UI::WindowLayersEnum::Popover, 300, true},
}};

std::shared_ptr<TestLoadingWindow> LoadingWindowTemplate() {
    auto loading = Orvanta::UI::CreateWindowTemplate<TestLoadingWindow>(
        "TestLoadingWindow", Orvanta::UI::WindowLayersEnum::Splash);
    auto& spinner = engine::ui::CreateUiObject(
        "Spinner", loading->GetGameObject().GetComponent<engine::ui::RectTransform>());
    auto& loader = spinner.GetGameObject().AddComponent<Orvanta::UI::Elements::LoaderAnimation>();
    loader.SetRectTransform(&spinner);
    loading->SetLoaderAnimation(&loader);
    return loading;
}

// "Rain falls" with two clues, the second locked by its mask.
pb::ThemeLevel SampleLevel() {
    pb::ThemeLevel level;
    level.set_key(11);
    level.set_solution("Rain falls on the plain");
    auto* wet = level.add_words();
    wet->set_question("Wet weather");
    wet->set_word("rain");
    auto* drops = level.add_words();
    drops->set_question("Drops");
    drops->set_word("falls");
    drops->set_mask("*=");
    return level;
}

class PrepareStateTest : public engine::testing::AppFixture {
  protected:
    PrepareStateTest() { Build(true); }
    ~PrepareStateTest() override { stage = nullptr; }

    void Build(bool withOptionalServices) {
        stage = &staged;
        staged.keyboardTemplate = ClientMigration::Scripts::UI::Elements::Keyboard::BuildKeyboardTemplate();
        staged.level = SampleLevel();
        Orvanta::UI::WindowsManager& managerInTemplate =
            Orvanta::UI::BuildWindowsManager(*managerTemplate, kLayers);
        auto config = std::make_shared<Orvanta::UI::WindowsConfig>();
        config->AddWindow("StandInGameWindow",
                          Orvanta::UI::CreateWindowTemplate<StandInGameWindow>(
                              "StandInGameWindow", Orvanta::UI::WindowLayersEnum::Fullscreen));
        config->AddWindow("TestLoadingWindow", LoadingWindowTemplate());
        managerInTemplate.SetWindowsConfig(config);
        auto& scope = engine::GameObject::Create("Scope").AddComponent<LevelScope>(
            Services{ads, machine, gameplay, context, &managerInTemplate, userData,
                     withOptionalServices ? lockTypes : nullptr, withOptionalServices ? freeHints : nullptr});
        scope.Build();
        manager = scope.Container().Resolve<Orvanta::UI::WindowsManager>().get();
        hints = scope.Container().Resolve<::Client::Currencies::DefaultHintCurrencyManager>();
        hints->Set(3, true);
        Orvanta::Core::Tools::MainTimer::Ensure();
        Step();
    }
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
    // Starts the level and lets the window's opening run.
    void StartLevel(StartArgs args = {}) {
        machine->Start(std::move(args));
        Step(1);
    }
    StandInGameWindow* Window() const { return manager->GetCachedWindowByType<StandInGameWindow>(); }
    // The label of the keyboard's first key.
    std::string FirstKey() const {
        const auto& rows = Window()->keyboard->KeyboardRowsForTutorial();
        if (rows.empty() || rows[0]->LettersForTutorial().empty())
            return "";
        return rows[0]->LettersForTutorial()[0]->Label().GetText();
    }

    Stage staged;
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<TestMachine> machine = std::make_shared<TestMachine>();
    std::shared_ptr<TestGameplay> gameplay = std::make_shared<TestGameplay>();
    std::shared_ptr<MainGameplayContext> context = std::make_shared<MainGameplayContext>();
    std::shared_ptr<StoredUserData> userData = std::make_shared<StoredUserData>();
    std::shared_ptr<RecordingLockTypes> lockTypes = std::make_shared<RecordingLockTypes>();
    std::shared_ptr<ScriptedFreeHints> freeHints = std::make_shared<ScriptedFreeHints>();
    std::shared_ptr<engine::GameObject> managerTemplate =
        engine::GameObject::CreateTemplate("WindowsManager");
    Orvanta::UI::WindowsManager* manager = nullptr;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hints;
};

TEST_F(PrepareStateTest, TheBoardIsHandedToTheWindowAndTheGameLoop) {
    UseLanguage(SystemLanguageOrvanta::English);
    userData->record.set_fontsize(pb::FontSize::Middle);
    StartLevel();

    StandInGameWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->initializedWith, 11);
    EXPECT_EQ(window->title, "Weather");
    EXPECT_EQ(window->fontSize, pb::FontSize::Middle);
    EXPECT_EQ(window->countOfLetters, 13) << "R A I N F L S O T H E P + 1";
    ASSERT_EQ(window->board.QuestionDataList.size(), 2u);
    EXPECT_EQ(window->board.LevelKeyAnalytics, 11) << "the variant's analytics fields are filled first";
    EXPECT_EQ(window->board.Solution.size(), 2u) << "RAIN FALLS ON THE | PLAIN in rows of 16";

    ASSERT_EQ(staged.loops.size(), 1u);
    const GameLoopArgs& loop = staged.loops[0];
    std::vector<std::string> words;
    for (const auto& word : loop.Words)
        words.push_back(engine::ToUtf8(word));
    EXPECT_THAT(words, ElementsAre("RAIN", "FALLS", "RAIN", "FALLS", "ON", "THE", "PLAIN"));
    EXPECT_EQ(loop.GameWindow, window);
    EXPECT_EQ(loop.Level.key(), 11);
    EXPECT_EQ(loop.LettersMapping.GetValueByKey(u'P'), 12);
    EXPECT_TRUE(loop.IsKeyboardInitialized);
    EXPECT_EQ(loop.LevelData.Solution[0][0].WordIndex, 2) << "phrase words follow the clues";
    EXPECT_TRUE(manager->IsOpened<StandInGameWindow>());
    EXPECT_FALSE(manager->IsOpened<Orvanta::UI::BaseLoadingWindow>()) << "no loading window";
    EXPECT_EQ(staged.startedSaves, 1);
    EXPECT_EQ(context->StartArgs.LevelId, 11);
}

TEST_F(PrepareStateTest, TheKeyboardFollowsTheLanguageAndTheStoredType) {
    const struct {
        SystemLanguageOrvanta language;
        std::optional<pb::KeyboardType> stored;
        bool initialized;
        const char* firstKey;
    } cases[] = {
        {SystemLanguageOrvanta::English, std::nullopt, true, "Q"},
        {SystemLanguageOrvanta::French, pb::KeyboardType::AZERTY, true, "A"},
        {SystemLanguageOrvanta::French, pb::KeyboardType::QWERTY, true, "Q"},
        {SystemLanguageOrvanta::French, std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        userData->record.clear_keyboardtypes();
        if (c.stored)
            (*userData->record.mutable_keyboardtypes())[static_cast<int32_t>(c.language)] = *c.stored;
        staged.loops.clear();
        StartLevel();
        ASSERT_EQ(staged.loops.size(), 1u) << static_cast<int>(c.language);
        EXPECT_EQ(staged.loops[0].IsKeyboardInitialized, c.initialized) << static_cast<int>(c.language);
        EXPECT_EQ(Window()->keyboard->GetGameObject().ActiveSelf(), c.initialized);
        if (c.initialized)
            EXPECT_EQ(FirstKey(), c.firstKey) << static_cast<int>(c.language);
        Window()->keyboard->GetGameObject().SetActive(true);
        machine->Leave();
        Step(1);
    }
}

TEST_F(PrepareStateTest, BadgesShowTheHintBalanceOrAdAndTheFreeHintOffer) {
    UseLanguage(SystemLanguageOrvanta::English);
    const struct {
        int hints;
        bool freeHint;
        const char* badge;
    } cases[] = {{0, false, "Ad"}, {12, true, "12"}, {1, false, "1"}};
    for (const auto& c : cases) {
        hints->Set(c.hints, true);
        freeHints->available = c.freeHint;
        StartLevel();
        EXPECT_EQ(Window()->hintBadge, c.badge);
        EXPECT_EQ(Window()->freeHintBadge, c.freeHint);
        machine->Leave();
        Step(1);
    }
}

TEST_F(PrepareStateTest, TheInterstitialFollowsTheProgressAndTheGameLoopWaitsForIt) {
    UseLanguage(SystemLanguageOrvanta::English);
    ads->HoldAnswers();
    StartLevel();
    EXPECT_THAT(ads->InterstitialPlacements(), ElementsAre("level_start"));
    EXPECT_TRUE(staged.loops.empty()) << "the game loop waits for the interstitial";
    EXPECT_EQ(staged.startedSaves, 1) << "the level is marked as started while the ad shows";
    ASSERT_TRUE(ads->CloseInterstitial());
    Step(1);
    EXPECT_EQ(staged.loops.size(), 1u);
    machine->Leave();
    Step(1);

    // Now started: the next preparation of the level continues it.
    StartLevel();
    EXPECT_THAT(ads->InterstitialPlacements(), ElementsAre("level_start", "continue_game"));
    ASSERT_TRUE(ads->CloseInterstitial(false));
    Step(1);
    EXPECT_EQ(staged.loops.size(), 2u);
}

TEST_F(PrepareStateTest, AForcedNewGameEntersTheGameLoopInsideTheInterstitialsClose) {
    UseLanguage(SystemLanguageOrvanta::English);
    ads->HoldAnswers();
    StartArgs args;
    args.IsForceNewGame = true;
    machine->Start(args);
    EXPECT_TRUE(staged.loops.empty());
    ASSERT_TRUE(ads->CloseInterstitial());
    EXPECT_EQ(staged.loops.size(), 1u) << "no frame passes between the close and the game loop";
    EXPECT_TRUE(manager->IsOpened<StandInGameWindow>());
}

TEST_F(PrepareStateTest, AnInterstitialThatClosesAfterTheLevelWasLeftOpensNothing) {
    UseLanguage(SystemLanguageOrvanta::English);
    ads->HoldAnswers();
    StartLevel();
    machine->Leave();
    Step(1);
    ASSERT_TRUE(ads->CloseInterstitial());
    Step(1);
    EXPECT_TRUE(staged.loops.empty());
}

TEST_F(PrepareStateTest, ALevelThatCannotBePreparedEndsInDisposeWithOneErrorAndNoSave) {
    UseLanguage(SystemLanguageOrvanta::English);
    const struct {
        std::optional<std::string> solution;  // none: no level delivered
        const char* reason;
    } cases[] = {
        {std::nullopt, "no level was delivered"},
        {"", "the phrase has no words"},
        {"a phrase with incomprehensibilities", "длинее максимальной длины строки 16"},
    };
    for (const auto& c : cases) {
        if (c.solution) {
            staged.level = SampleLevel();
            staged.level->set_solution(*c.solution);
        } else {
            staged.level.reset();
        }
        staged.disposals = 0;
        engine::ScopedLogCapture log;
        StartLevel();
        EXPECT_EQ(staged.disposals, 1) << c.reason;
        EXPECT_TRUE(staged.loops.empty());
        EXPECT_EQ(staged.startedSaves, 0) << "the saved progress is left as it was";
        EXPECT_TRUE(ads->InterstitialPlacements().empty());
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << c.reason;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot be prepared")) << c.reason;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.reason)) << c.reason;
    }
}

TEST_F(PrepareStateTest, TheLockTypesGrowInOneSetSharedWithTheTutorialData) {
    UseLanguage(SystemLanguageOrvanta::English);
    StartLevel();
    machine->Leave();
    Step(1);
    staged.level->mutable_words(0)->set_mask("#");
    StartLevel();
    ASSERT_EQ(lockTypes->received.size(), 2u);
    EXPECT_EQ(lockTypes->received[0], lockTypes->received[1]) << "one set for the whole run";
    EXPECT_THAT(*lockTypes->received[1],
                ElementsAre(LockType::OneLetter, LockType::TwoLetters, LockType::TwoLettersAndQuestion));
}

TEST_F(PrepareStateTest, ThePackagedTutorialLevelBecomesItsBoard) {
    UseLanguage(SystemLanguageOrvanta::English);
    std::ifstream file(
        std::string(QUINTAVO_RESOURCES_DIR) + "/StreamingAssets/embedded/tutorials/tutorial_en",
        std::ios::binary);
    pb::ThemeLevel level;
    ASSERT_TRUE(level.ParseFromIstream(&file));
    staged.level = level;
    StartLevel();

    ASSERT_EQ(staged.loops.size(), 1u);
    const GameLoopArgs& loop = staged.loops[0];
    std::vector<std::string> words;
    for (const auto& word : loop.Words)
        words.push_back(engine::ToUtf8(word));
    EXPECT_THAT(words, ElementsAre("LOW", "SAND", "TEA", "YET", "SLOW", "AND", "STEADY"));
    EXPECT_EQ(Window()->countOfLetters, 11) << "S L O W A N D T E Y, then the next free number";
    std::vector<int32_t> tea;
    for (const auto& letter : Window()->board.QuestionDataList.at(2).WordData.LettersData)
        tea.push_back(letter.Index);
    EXPECT_EQ(tea, (std::vector<int32_t>{8, 9, 5}));
    std::vector<int32_t> indexes;
    for (const auto& row : Window()->board.Solution)
        for (const auto& word : row)
            indexes.push_back(word.WordIndex);
    EXPECT_EQ(indexes, (std::vector<int32_t>{4, 5, 6}));
}

}  // namespace
}  // namespace Client::GameLifecycle::AStates
