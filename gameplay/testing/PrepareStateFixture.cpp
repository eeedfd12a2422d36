/*
 * Builds a small but complete gameplay around the common prepare state and lets a test script what
 * that state is given. Build fills a windows manager template, puts the services into a scope and
 * resolves the live objects from it; StartLevel then starts the machine. The states find the
 * test's data through one pointer shared by the whole file: the prepare state reads level,
 * progress and screen there, and the game loop writes its arguments back. Build therefore has to
 * come before StartLevel.
 */
#include "gameplay/testing/PrepareStateFixture.h"

#include <array>

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/MainTimer.h"
#include "engine/di/LifetimeScope.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/common/ACommonPrepareState.h"
#include "gameplay/lifecycle/AGameplay.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::testing {

namespace {

namespace pb = com::orvanta::quintavo;
namespace Gameplay = Orvanta::Core::GameLifecycle::Gameplay;
using namespace Gameplay::States;
using Data::GameLoopArgs;
using Data::MainGameplayContext;
using Data::StartArgs;

// Set by the fixture's constructor and cleared by its destructor. The states are created by the
// machine without arguments from the test, so this is how they reach its data; it allows one
// living fixture at a time.
PreparationStage* stage = nullptr;

// The cast is to a reference, so a scope with another kind of context throws std::bad_cast instead
// of giving null.
MainGameplayContext& ContextOf(const Gameplay::Scope& scope) {
    return dynamic_cast<MainGameplayContext&>(scope.Context());
}

class TestPrepare : public AStates::ACommonPrepareState {
  public:
    using ACommonPrepareState::ACommonPrepareState;

  protected:
    std::string ThemeTitle() const override { return "Weather"; }
    std::string ThemeId() const override { return "5021"; }
    // A test empties the optional to play the case without a level. Otherwise the pointer leads
    // into the stage itself, so the level must stay in place while the state uses it.
    const pb::ThemeLevel* GetLevel() override { return stage->level ? &*stage->level : nullptr; }
    // Whether the level counts as in progress comes from the saved started flag, so a test sets
    // that flag in the stage's progress before starting.
    void SetContextData() override {
        ContextOf(Scope())
            .SetProgress(stage->progress)
            .SetIsInProgress(stage->progress.currentlevelprogress().wasstarted());
    }
    // The payload is a copy, completed with the level's key before it goes into the context. With
    // the sample level both LevelId and the analytics key become 11, whatever id the caller
    // passed.
    void SetDataAfterPrepareLevelData(StartArgs payload) override {
        payload.LevelId = Level.key();
        Prepared.LevelData.LevelKeyAnalytics = Level.key();
        ContextOf(Scope()).StartArgs = payload;
    }
    Data::IGameWindow& GetGameWindow() override { return stage->window(*WindowsManager); }
    // Changes the stage's progress as well as counting, so a later prepare over the same stage
    // finds the level already in progress.
    void SetLevelStartedAndSave() override {
        ++stage->startedSaves;
        stage->progress.mutable_currentlevelprogress()->set_wasstarted(true);
    }
};

// The play ends here: the arguments handed over by the prepare state are stored for the test, and
// nothing is played.
class TestGameLoop : public AGameLoopState<GameLoopArgs> {
  public:
    using AGameLoopState::AGameLoopState;

  protected:
    void DoEnter(const GameLoopArgs& args) override { stage->loops.push_back(args); }
    void OnWin() override {}
    void OnLose() override {}
    void OnExit() override {}
};

// The win state needs an argument type, but nothing in these tests is passed through it.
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

using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

class TestMachine : public Gameplay::AGameplayStateMachine<StartArgs> {
  protected:
    BaseState GetPrepareState() override { return NewState<TestPrepare>(); }
    BaseState GetDisposeState() override { return NewState<TestDispose>(); }
    BaseState GetGameLoopState() override { return NewState<TestGameLoop>(); }
    BaseState GetWinState() override { return NewState<TestWin>(); }
    BaseState GetLoseState() override { return NewState<TestLose>(); }
};

// Each reset is counted in the stage, which is how a test sees that the gameplay was disposed of.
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

// Build fills this by position, so the order of the fields must match the list there. The pointers
// are shared with the fixture, which lets a test change or read the same objects the container
// hands out.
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
        // The container makes its own copy of the template, so the manager in use is a different
        // object from the one the fixture prepared.
        builder.RegisterComponentInNewCopy(_services.managerTemplate, engine::di::OnSceneLoad::Keep);
        builder.RegisterSingleton<Orvanta::Analytics::Services::LevelProgressionAnalytics>();
        builder.RegisterSingleton<Orvanta::Analytics::Services::GameEconomyAnalytics>();
        RegisterSingleton<::Client::Currencies::DefaultHintCurrencyManager>(builder);
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelStartedSignalProducer>();
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer>();
        builder.RegisterInstance(std::make_shared<NoVibration>()).As<Orvanta::UI::IVibrationManager>();
        builder.RegisterInstance(_services.userData).As<Data::IUserDataSource>();
        // A null pointer means the service is not registered at all, which differs from
        // registering one that does nothing.
        if (_services.lockTypes)
            builder.RegisterInstance(_services.lockTypes).As<Data::ITutorialLockTypes>();
        if (_services.freeHints)
            builder.RegisterInstance(_services.freeHints).As<Data::IFreeHintAvailability>();
        // Machine, gameplay and context exist before the container does. The scope that ties them
        // together is made from them here and passed to the machine and the gameplay as a
        // parameter.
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

class TestLoadingWindow : public Orvanta::UI::BaseLoadingWindow {};

// The loader animation sits on the spinner object and is given that same object's rectangle to
// work on.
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

}  // namespace

// The member named stage hides the pointer of the same name, hence the fully qualified name in the
// assignment.
PrepareStateFixture::PrepareStateFixture() {
    stage.level = SampleLevel();
    ::Client::GameLifecycle::testing::stage = &stage;
}

PrepareStateFixture::~PrepareStateFixture() {
    ::Client::GameLifecycle::testing::stage = nullptr;
}

// Keeps the window function for the prepare state, which calls it with the live manager each time
// it needs the screen. The machine is held twice: as its own type for the scope and as the base
// type for the tests.
void PrepareStateFixture::Build(std::function<Data::IGameWindow&(Orvanta::UI::WindowsManager&)> window,
                                bool withOptionalServices) {
    stage.window = std::move(window);
    auto testMachine = std::make_shared<TestMachine>();
    machine = testMachine;
    Orvanta::UI::WindowsManager& managerInTemplate =
        Orvanta::UI::BuildWindowsManager(*managerTemplate, kLayers);
    // The windows and their config go into the template before the scope is built, because the
    // container's copy is made from it.
    config->AddWindow("TestLoadingWindow", LoadingWindowTemplate());
    managerInTemplate.SetWindowsConfig(config);
    auto& scope = engine::GameObject::Create("Scope").AddComponent<LevelScope>(
        Services{ads, testMachine, std::make_shared<TestGameplay>(), context, &managerInTemplate, userData,
                 withOptionalServices ? lockTypes : nullptr, withOptionalServices ? freeHints : nullptr});
    scope.Build();
    // From here on tests use the container's copy of the manager, not the template. The pointer
    // does not own it.
    manager = scope.Container().Resolve<Orvanta::UI::WindowsManager>().get();
    hints = scope.Container().Resolve<::Client::Currencies::DefaultHintCurrencyManager>();
    hints->Set(3, true);
    Orvanta::Core::Tools::MainTimer::Ensure();
    Step();
}

void PrepareStateFixture::UseLanguage(Orvanta::Localizations::SystemLanguageOrvanta language) {
    // Only the stored preference is written, as the enum's integer value; nothing that has already
    // read the language is told.
    engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
}

void PrepareStateFixture::StartLevel(Data::StartArgs args) {
    machine->Start(std::move(args));
    Step(1);
}

// Both words also occur in the solution. Only the second has a mask, so one level covers a plain
// word and a locked one.
pb::ThemeLevel PrepareStateFixture::SampleLevel() {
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

}  // namespace Client::GameLifecycle::testing
