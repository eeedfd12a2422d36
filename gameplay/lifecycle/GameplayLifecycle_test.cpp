/*
 * Checks a level's life cycle on a small variant, run in a container with scripted ads and a
 * recording vibration. The fixture builds the scope and hooks the five states; a test then calls
 * Start, Leave or the gameplay, moves frames on with Step or Steps, and compares the active state,
 * the analytics events and the journal. One journal, owned by the fixture, takes entries from the
 * context, the gameplay, the state hooks and the level signals, so its order shows how their calls
 * interleave. Saved progress, held loads and failures are set on the context before the Start they
 * are to affect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/container/ContainerExtensions.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/MainTimer.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/lifecycle/AGameplay.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "gameplay/lifecycle/IGameplayContext.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/WindowsConfig.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {
namespace {

using namespace States;
using Analytics::AnalyticsEventRecorder;
using Analytics::ParameterValue;
using Journal = std::vector<std::string>;

// --- A small variant, made the way a game variant is made ---

struct LevelArgs {
    int Level = 0;
    // The failure test searches the error log for this text: LevelArgs{7} gives "level 7". A
    // change of wording here has to be made there too.
    std::string ToString() const { return "level " + std::to_string(Level); }
};
struct LoopArgs {
    int Level = 0;
};
struct WonArgs {
    int Level = 0;
};

class Progress : public ILevelProgressData {
  public:
    bool IsCompleted() const override { return false; }
    bool IsInProgress() const override { return inProgress; }
    bool IsRestart() const override { return restart; }
    // Derived, so that the flags cannot contradict it: a default Progress is a first start, and
    // setting either flag ends that. Both flags may be set at once, and the start report test uses
    // that case.
    bool IsFirstStart() const override { return !inProgress && !restart; }
    std::string RestartReason() const override { return "setting"; }
    int32_t TimeSpent() const override { return timeSpent; }
    void SetTimeSpent(int32_t value) override { timeSpent = value; }
    int32_t TryCount() const override { return tryCount; }
    void SetTryCount(int32_t value) override { tryCount = value; }

    bool inProgress = false;
    bool restart = false;
    int32_t timeSpent = 0;
    int32_t tryCount = 0;
};

// The current level, and what the test lets its preparation do.
class TestContext : public IGameplayContext {
  public:
    explicit TestContext(Journal& journal) : journal(journal) {}

    Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams LevelProgressionEventParams()
        const override {
        return Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams(
            Analytics::EventParameters{{"level", level}});
    }
    ILevelProgressData* LevelProgressData() const override { return progress.get(); }
    // Dropping the progress makes LevelProgressData return null until the next load has finished,
    // so code that runs after dispose must expect null.
    void Reset() override {
        journal.push_back("context reset");
        progress.reset();
    }

    Journal& journal;
    int level = 0;
    std::unique_ptr<Progress> progress;
    // The saved progress the next preparation finds.
    Progress saved;
    // While set, loads wait for the test to finish them.
    bool holdLoads = false;
    // One source for each held load, in the order the loads began, so index 0 belongs to the
    // earliest Start. A test completes a source before it clears the list; a load whose source is
    // merely dropped would have no result to go on with.
    std::vector<engine::TaskCompletionSource<>> heldLoads;
    std::optional<std::string> loadFailure;
    std::optional<std::string> openFailure;
};

class TestGameWindow : public UI::BaseGameWindow {};
class TestLoadingWindow : public UI::BaseLoadingWindow {};

// The cast to a reference throws std::bad_cast if the scope holds another kind of context, so a
// wrongly wired scope fails here and not later through a null pointer.
TestContext& ContextOf(const Scope& scope) {
    return dynamic_cast<TestContext&>(scope.Context());
}

class TestPrepare : public APrepareState<LevelArgs> {
  public:
    using APrepareState::APrepareState;

  protected:
    engine::Task<> LoadDataAsync(const LevelArgs& args) override {
        TestContext& context = ContextOf(Scope());
        context.journal.push_back("load " + std::to_string(args.Level));
        // The task is taken into a local before the wait, and the list is not touched afterwards.
        // Further held loads may grow the vector and the test may clear it while this load is
        // suspended.
        if (context.holdLoads) {
            context.heldLoads.emplace_back();
            engine::Task<> held = context.heldLoads.back().GetTask();
            co_await held;
        }
        // Looked at after the wait, so that one setting serves both a load that fails at once and
        // a held load that fails when it is released.
        if (context.loadFailure)
            throw std::runtime_error(*context.loadFailure);
        context.level = args.Level;
        // A copy, so what a level does to its progress leaves the saved one as the test set it. A
        // restart with two saved tries raises the level's own count to three, while saved stays at
        // two.
        context.progress = std::make_unique<Progress>(context.saved);
    }
    void OpenGameWindow(const LevelArgs& args) override {
        TestContext& context = ContextOf(Scope());
        context.journal.push_back("open " + std::to_string(args.Level));
        // Thrown before the window opens and before the loop is entered, so a failed opening
        // leaves the machine still in prepare, from where the failure path has to bring it to
        // dispose.
        if (context.openFailure)
            throw std::runtime_error(*context.openFailure);
        WindowsManager->OpenFast<TestGameWindow>();
        // Enters the loop from inside the preparation. With a load that does not wait, this
        // happens within Start itself, which is why Play can expect the loop as soon as Start
        // returns.
        EnterState<AGameLoopState>(LoopArgs{args.Level});
    }
    void OnPreparationFailed(const LevelArgs& args) override {
        ContextOf(Scope()).journal.push_back("failed " + std::to_string(args.Level));
    }
};

class TestGameLoop : public AGameLoopState<LoopArgs> {
  public:
    using AGameLoopState::AGameLoopState;

  protected:
    // The level comes from the context, where the finished load wrote it, and not from the loop's
    // payload. After a second Start during preparation it is therefore the level that was really
    // loaded, not the one in StartArgs.
    void OnWin() override { EnterState<AWinState>(WonArgs{ContextOf(Scope()).level}); }
    void OnLose() override { EnterState<ALoseState>(LoseArgs{}); }
    void OnExit() override { EnterState<ADisposeState>(DisposeArgs{}); }
};

class TestWin : public AWinState<WonArgs> {
  public:
    using AWinState::AWinState;

  protected:
    void ShowWinWindow(const WonArgs& args) override {
        ContextOf(Scope()).journal.push_back("win window " + std::to_string(args.Level));
    }
};

class TestLose : public ALoseState<LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const LoseArgs&) override { ContextOf(Scope()).journal.push_back("lose window"); }
};

class TestDispose : public ADisposeState<DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

// The getters run once, when the container has injected the scope and calls PostInitialize.
// NewState copies that scope into the state it makes, so calling a getter before injection would
// give a state with a default scope.
class TestMachine : public AGameplayStateMachine<LevelArgs> {
  protected:
    std::shared_ptr<StateMachine::IBaseState> GetPrepareState() override { return NewState<TestPrepare>(); }
    std::shared_ptr<StateMachine::IBaseState> GetDisposeState() override { return NewState<TestDispose>(); }
    std::shared_ptr<StateMachine::IBaseState> GetGameLoopState() override { return NewState<TestGameLoop>(); }
    std::shared_ptr<StateMachine::IBaseState> GetWinState() override { return NewState<TestWin>(); }
    std::shared_ptr<StateMachine::IBaseState> GetLoseState() override { return NewState<TestLose>(); }
};

// The using declarations make these base members public here, so that a test can raise a win or a
// loss directly. OnWin and OnLose report the result and wait for an interstitial, while CallWin,
// CallLose and CallExit change the state within the call.
class TestGameplay : public AGameplay {
  public:
    explicit TestGameplay(Journal& journal) : _journal(journal) {}

    void Reset() override { _journal.push_back("gameplay reset"); }

    using AGameplay::CallExit;
    using AGameplay::CallLose;
    using AGameplay::CallWin;
    using AGameplay::OnLose;
    using AGameplay::OnWin;
    using AGameplay::SaveProgress;
    using AGameplay::Subscribe;
    using AGameplay::Timer;

  private:
    Journal& _journal;
};

// --- The scope that holds it, as the game's root scope does ---

struct Services {
    std::shared_ptr<Ads::testing::ScriptedAdsController> ads;
    std::shared_ptr<TestMachine> machine;
    std::shared_ptr<TestGameplay> gameplay;
    std::shared_ptr<TestContext> context;
    // Points at the manager inside the template. The container registers a copy of it, so the
    // fixture resolves the live manager from the container and does not use this one.
    engine::Ref<UI::WindowsManager> managerTemplate;
    std::shared_ptr<UI::IVibrationManager> vibration;
};

// Records the vibrations the gameplay asks for; the setting is always on.
class RecordingVibration final : public UI::IVibrationManager {
  public:
    void Init() override {}
    bool EnabledSettings() const override { return true; }
    void SetEnabledSettings(bool) override {}
    bool IsSupport() const override { return true; }
    // Of the three ways to vibrate, this is the one that is recorded; the two overloads that take
    // durations as numbers do nothing, so a call through them would go unseen by the tests.
    void VibrateIfSupportAndEnabled(UI::VibrationType type) override { types.push_back(type); }
    void VibrateIfSupportAndEnabled(std::int64_t, std::int32_t) override {}
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>&, std::int32_t) override {}

    std::vector<UI::VibrationType> types;
};

class LevelScope : public engine::di::LifetimeScope {
  public:
    explicit LevelScope(Services services) : _services(std::move(services)) {}

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        using Tools::Extensions::RegisterSingleton;
        builder.RegisterInstance(_services.ads).As<Ads::IAdsController>().AsSelf();
        RegisterSingleton<Container::InstantiateManager>(builder);
        builder.RegisterComponentInNewCopy(_services.managerTemplate, engine::di::OnSceneLoad::Keep);
        builder.RegisterSingleton<Analytics::Services::LevelProgressionAnalytics>();
        // Both producers are singletons so that the fixture, which resolves them to add its
        // handlers, gets the same objects as the code that raises the signals. With separate
        // instances the journal would miss the level signals.
        builder.RegisterSingleton<Signaling::Base::LevelStartedSignalProducer>();
        builder.RegisterSingleton<Signaling::Base::LevelCompletedSignalProducer>();
        builder.RegisterInstance(_services.vibration).As<UI::IVibrationManager>();
        // The machine, gameplay and context exist before the container does, so one scope can
        // refer to all three although they need each other. The same scope goes to the machine and
        // the gameplay as a parameter, and the shared pointers in _services keep the three objects
        // alive.
        const Gameplay::Scope scope(*_services.machine, *_services.gameplay, *_services.context);
        builder.RegisterInstance(_services.machine).WithParameter(scope);
        builder.RegisterInstance(_services.gameplay).WithParameter(scope);
        builder.RegisterInstance(_services.context);
    }

  private:
    Services _services;
};

// The test windows use two of these layers: the game window sits on Fullscreen and the loading
// window on Splash.
constexpr std::array<UI::WindowLayerSettings, 4> kLayers = {{
    {UI::WindowLayersEnum::Fullscreen, 0, false},
    {UI::WindowLayersEnum::Popup, 100, true},
    {UI::WindowLayersEnum::Splash, 200, false},
    {UI::WindowLayersEnum::Popover, 300, true},
}};

std::shared_ptr<TestLoadingWindow> LoadingWindowTemplate() {
    auto loading =
        UI::CreateWindowTemplate<TestLoadingWindow>("TestLoadingWindow", UI::WindowLayersEnum::Splash);
    // The spinner is a child of the window's own transform, so it belongs to the template and is
    // copied with it. The loader needs its transform set, and the window needs the loader, before
    // the template is handed over.
    auto& spinner = engine::ui::CreateUiObject(
        "Spinner", loading->GetGameObject().GetComponent<engine::ui::RectTransform>());
    auto& loader = spinner.GetGameObject().AddComponent<UI::Elements::LoaderAnimation>();
    loader.SetRectTransform(&spinner);
    loading->SetLoaderAnimation(&loader);
    return loading;
}

class GameplayLifecycleTest : public engine::testing::AppFixture {
  protected:
    GameplayLifecycleTest() {
        UI::WindowsManager& managerInTemplate = UI::BuildWindowsManager(*managerTemplate, kLayers);
        auto config = std::make_shared<UI::WindowsConfig>();
        config->AddWindow("TestGameWindow", UI::CreateWindowTemplate<TestGameWindow>(
                                                "TestGameWindow", UI::WindowLayersEnum::Fullscreen));
        config->AddWindow("TestLoadingWindow", LoadingWindowTemplate());
        // The configuration goes into the template before the scope is built, because the manager
        // in use is a copy made from that template.
        managerInTemplate.SetWindowsConfig(config);
        auto& scope = engine::GameObject::Create("Scope").AddComponent<LevelScope>(
            Services{ads, machine, gameplay, context, &managerInTemplate, vibration});
        scope.Build();
        manager = scope.Container().Resolve<UI::WindowsManager>().get();
        scope.Container().Resolve<Signaling::Base::LevelStartedSignalProducer>()->Signal().Add(
            [this] { journal.push_back("level started"); });
        scope.Container().Resolve<Signaling::Base::LevelCompletedSignalProducer>()->Signal().Add(
            [this] { journal.push_back("level completed"); });
        // Has to follow Build: the machine makes its states in PostInitialize, so before that
        // there is nothing to hook. It also precedes the first Start, so the journal misses no
        // transition.
        JournalState<APrepareState>("prepare");
        JournalState<AGameLoopState>("loop");
        JournalState<AWinState>("win");
        JournalState<ALoseState>("lose");
        JournalState<ADisposeState>("dispose");
        // The start-up makes the main timer; it counts from the frame after it is made.
        Tools::MainTimer::Ensure();
        Step();
    }

    template <template <class> class TKind>
    StateMachine::IBaseState* State() const {
        // Uses the key under which Initialize added the state, so TestWin is found through
        // AWinState without naming its class or its payload type.
        return machine->GetState(typeid(StateKind<TKind>));
    }
    template <template <class> class TKind>
    void JournalState(const std::string& name) {
        // The hooks copy the name, since the parameter is gone by the time they run. The pointer
        // and name are also kept in names, from which Active tells the state.
        StateMachine::IBaseState* state = State<TKind>();
        state->BeforeEnter().Add([this, name] { journal.push_back("before enter " + name); });
        state->AfterEnter().Add([this, name] { journal.push_back("after enter " + name); });
        state->BeforeExit().Add([this, name] { journal.push_back("before exit " + name); });
        state->AfterExit().Add([this, name] { journal.push_back("after exit " + name); });
        names.emplace_back(state, name);
    }
    // Compares by pointer with the hooked states. Before the first Start the machine's active
    // state matches none of them, which gives "none".
    std::string Active() const {
        for (const auto& [state, name] : names)
            if (machine->ActiveState() == state)
                return name;
        return "none";
    }
    // The journal since the last look.
    Journal Take() {
        Journal taken;
        // Swaps the contents and leaves the journal object in place, because the context and the
        // gameplay hold references to it.
        taken.swap(journal);
        return taken;
    }
    // The recorder gathers events across levels, so a test that wants those of a single step calls
    // Clear first.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsEventRecorder::Events())
            names.push_back(event.Name);
        return names;
    }
    TestGameWindow* GameWindow() const { return manager->GetCachedWindowByType<TestGameWindow>(); }
    // Needs a game window that has been opened before; without one GameWindow has nothing to
    // return and the call would go through null.
    bool WindowInteractable() const {
        return GameWindow()->GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Interactable();
    }
    bool LoadingOpen() const { return manager->IsOpened<UI::BaseLoadingWindow>(); }
    // Plays a level from its start into the game loop.
    void Play(int level) {
        // Loads must not be held here, or the machine would stop in prepare. The assertion ends
        // just this helper, so a failed Play does not stop the calling test.
        machine->Start(LevelArgs{level});
        ASSERT_EQ(Active(), "loop");
    }

    // Declared before the gameplay and the context, which take references to it in their
    // initializers. Members are built in this order and destroyed in reverse, so the journal
    // outlives both.
    Journal journal;
    std::vector<std::pair<StateMachine::IBaseState*, std::string>> names;
    std::shared_ptr<engine::GameObject> managerTemplate =
        engine::GameObject::CreateTemplate("WindowsManager");
    std::shared_ptr<Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Ads::testing::ScriptedAdsController>();
    std::shared_ptr<TestMachine> machine = std::make_shared<TestMachine>();
    std::shared_ptr<TestGameplay> gameplay = std::make_shared<TestGameplay>(journal);
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>(journal);
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    UI::WindowsManager* manager = nullptr;
};

TEST_F(GameplayLifecycleTest, ALevelGoesThroughItsStatesAndANewStartBeginsTheNext) {
    EXPECT_EQ(Active(), "none");
    machine->Start(LevelArgs{1});
    // The content is at hand, so the preparation enters the game loop before prepare's own enter ends.
    EXPECT_EQ(Take(), (Journal{"before enter prepare", "load 1", "open 1", "before exit prepare",
                               "after exit prepare", "before enter loop", "level started", "after enter loop",
                               "after enter prepare"}));
    EXPECT_EQ(Active(), "loop");
    EXPECT_FALSE(LoadingOpen());
    EXPECT_TRUE(GameWindow());

    gameplay->OnWin();
    // A step is a sixtieth of a second by default, so 80 steps make about 1.33 s.
    Steps(80);  // past the 1.2 s mark; nothing is shown, so Win comes at once
    EXPECT_EQ(Take(), (Journal{"before exit loop", "after exit loop", "before enter win", "win window 1",
                               "level completed", "after enter win"}));
    EXPECT_EQ(Active(), "win");

    Play(2);
    // Take empties the whole journal although just the first entry is compared, so the next check
    // begins with the exit from the loop and not with level 2's start.
    EXPECT_EQ(Take().front(), "before exit win");
    gameplay->CallExit();
    EXPECT_EQ(Take(), (Journal{"before exit loop", "after exit loop", "before enter dispose",
                               "gameplay reset", "context reset", "after enter dispose"}));
    EXPECT_EQ(context->LevelProgressData(), nullptr);

    Play(3);
    EXPECT_EQ(machine->StartArgs().Level, 3);
    // Three starts and one win: CallExit changes the state without an event of its own. The
    // "game_quit" event comes from the home button, as the test of losing and leaving shows.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"game_start", "game_win", "game_start", "game_start"}));
}

// Where the machine is brought before a transition, and the transitions tried there.
enum class From { Prepare, Loop, Win, Lose, Dispose };
enum class Ask { Start, Leave, Win, Lose, Exit };

// Covers all 25 pairs of state and request. Start ends in prepare and Leave in dispose from
// everywhere, while Win, Lose and Exit work from the loop alone and change nothing elsewhere.
TEST_F(GameplayLifecycleTest, EveryTransitionFromEveryState) {
    struct Case {
        From from;
        Ask ask;
        const char* after;
    };
    const std::vector<Case> cases = {
        {From::Prepare, Ask::Start, "prepare"}, {From::Prepare, Ask::Leave, "dispose"},
        {From::Prepare, Ask::Win, "prepare"},   {From::Prepare, Ask::Lose, "prepare"},
        {From::Prepare, Ask::Exit, "prepare"},  {From::Loop, Ask::Start, "prepare"},
        {From::Loop, Ask::Leave, "dispose"},    {From::Loop, Ask::Win, "win"},
        {From::Loop, Ask::Lose, "lose"},        {From::Loop, Ask::Exit, "dispose"},
        {From::Win, Ask::Start, "prepare"},     {From::Win, Ask::Leave, "dispose"},
        {From::Win, Ask::Win, "win"},           {From::Win, Ask::Lose, "win"},
        {From::Win, Ask::Exit, "win"},          {From::Lose, Ask::Start, "prepare"},
        {From::Lose, Ask::Leave, "dispose"},    {From::Lose, Ask::Win, "lose"},
        {From::Lose, Ask::Lose, "lose"},        {From::Lose, Ask::Exit, "lose"},
        {From::Dispose, Ask::Start, "prepare"}, {From::Dispose, Ask::Leave, "dispose"},
        {From::Dispose, Ask::Win, "dispose"},   {From::Dispose, Ask::Lose, "dispose"},
        {From::Dispose, Ask::Exit, "dispose"},
    };
    // Indexed by the value of From, so both must keep the same order: From::Lose is 3 and gives
    // "lose".
    const char* fromNames[] = {"prepare", "loop", "win", "lose", "dispose"};
    for (const Case& c : cases) {
        const std::string from = fromNames[static_cast<int>(c.from)];
        SCOPED_TRACE(from + " -> " + c.after + " (ask " + std::to_string(static_cast<int>(c.ask)) + ")");
        // Each case starts from a fresh level in the game loop.
        context->holdLoads = false;
        Play(1);
        switch (c.from) {
            case From::Prepare:
                // The load of level 2 now waits, which keeps the machine in prepare while the
                // request is tried.
                context->holdLoads = true;
                machine->Start(LevelArgs{2});
                break;
            case From::Loop:
                break;
            case From::Win:
                gameplay->CallWin();
                break;
            case From::Lose:
                gameplay->CallLose();
                break;
            case From::Dispose:
                machine->Leave();
                break;
        }
        ASSERT_EQ(Active(), from);
        Take();
        context->holdLoads = true;  // a new preparation stays in prepare
        switch (c.ask) {
            case Ask::Start:
                machine->Start(LevelArgs{9});
                break;
            case Ask::Leave:
                machine->Leave();
                break;
            case Ask::Win:
                gameplay->CallWin();
                break;
            case Ask::Lose:
                gameplay->CallLose();
                break;
            case Ask::Exit:
                gameplay->CallExit();
                break;
        }
        EXPECT_EQ(Active(), c.after);
        const Journal steps = Take();
        if (from == c.after) {
            // A request that leaves the state as it was must run no hook at all, not even an exit
            // and a new enter. The message is evaluated only on failure, so front() is not called
            // on an empty journal.
            EXPECT_TRUE(steps.empty()) << steps.front();
        } else {
            // Guards the indexes below. The first three entries and the last are fixed; between
            // them stand the state's own entries, such as "load 9" for prepare or the two resets
            // for dispose.
            ASSERT_GE(steps.size(), 4u);
            EXPECT_EQ(steps[0], "before exit " + from);
            EXPECT_EQ(steps[1], "after exit " + from);
            EXPECT_EQ(steps[2], "before enter " + std::string(c.after));
            EXPECT_EQ(steps.back(), "after enter " + std::string(c.after));
        }
        if (c.ask == Ask::Start) {
            // Holds from prepare as well, where the arguments change although the running
            // preparation does not begin again.
            EXPECT_EQ(machine->StartArgs().Level, 9);
        }
        // Back to the loop for the next case: the held preparation ends, a held one is dropped.
        for (auto& held : context->heldLoads)
            held.TrySetResult();
        context->heldLoads.clear();
        Step();
        // Leaving from whatever state the case ended in gives the next Play a machine in dispose,
        // and the Take after it drops the entries made on the way.
        machine->Leave();
        Take();
    }
}

TEST_F(GameplayLifecycleTest, AStartWhilePreparingKeepsItsArgumentsAndTheRunningPreparationGoesOn) {
    context->holdLoads = true;
    machine->Start(LevelArgs{1});
    EXPECT_TRUE(LoadingOpen());
    machine->Start(LevelArgs{2});
    EXPECT_EQ(machine->StartArgs().Level, 2);
    // A single load shows that the second Start began no new preparation. The running one keeps
    // its own copy of the first payload, so the loop is entered for level 1 while StartArgs
    // already says 2.
    EXPECT_EQ(Take(), (Journal{"before enter prepare", "load 1", "after enter prepare"}));

    context->heldLoads.back().TrySetResult();
    Step();
    EXPECT_EQ(Active(), "loop");
    EXPECT_EQ(context->level, 1);
    // Half a second more before the loading window is expected to be closed, so the check does not
    // ask for it to vanish in the frame that enters the loop.
    Steps(30);
    EXPECT_FALSE(LoadingOpen());
}

TEST_F(GameplayLifecycleTest, APreparationThatEndsAfterItsLevelWasLeftOpensNothing) {
    context->holdLoads = true;
    machine->Start(LevelArgs{1});
    machine->Leave();
    machine->Start(LevelArgs{2});
    // Each Start after a Leave begins its own load, so two are waiting: index 0 for the level that
    // was left and index 1 for the current one. The assertion also guards these indexes.
    ASSERT_EQ(context->heldLoads.size(), 2u);
    Take();

    context->heldLoads[0].TrySetResult();
    Step();
    EXPECT_EQ(Active(), "prepare");
    // The late result of level 1 must neither open a window nor move the machine, even though the
    // machine is in prepare again. Looking at the active state alone would not tell one
    // preparation from the other.
    EXPECT_EQ(Take(), Journal{});
    context->heldLoads[1].TrySetResult();
    Step();
    EXPECT_EQ(Active(), "loop");
    // Unlike a load that is ready at once, prepare's own enter had ended before the wait, so
    // "after enter prepare" was already taken and does not close this list.
    EXPECT_EQ(Take(), (Journal{"open 2", "before exit prepare", "after exit prepare", "before enter loop",
                               "level started", "after enter loop"}));
}

TEST_F(GameplayLifecycleTest, AFailedPreparationEndsInDisposeAndTheNextStartPreparesAgain) {
    struct Case {
        bool held;
        bool failLoad;
    };
    // In order: the load fails at once, the opening fails at once, and the load fails after a
    // wait. The first two fail while Start is still running, the third in a later step.
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.failLoad));
        engine::ScopedLogCapture log;
        context->holdLoads = c.held;
        (c.failLoad ? context->loadFailure : context->openFailure) = "no content";
        machine->Start(LevelArgs{7});
        for (auto& held : context->heldLoads)
            held.TrySetResult();
        context->heldLoads.clear();
        Steps(30);
        EXPECT_EQ(Active(), "dispose");
        EXPECT_FALSE(LoadingOpen());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "level 7"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no content"));
        const Journal steps = Take();
        // Splits the journal at the end of dispose's enter. The reset must lie before that point
        // and "failed 7" after it. If dispose was never entered, the point is the end of the
        // journal, and the second search fails on its empty range.
        const auto disposed = std::find(steps.begin(), steps.end(), "after enter dispose");
        EXPECT_NE(std::find(steps.begin(), disposed, "gameplay reset"), disposed);
        EXPECT_NE(std::find(disposed, steps.end(), "failed 7"), steps.end())
            << "the variant is told afterwards";

        // The failures are cleared so that level 8 can prepare normally, which shows that a failed
        // preparation leaves nothing behind that blocks the next Start.
        context->loadFailure.reset();
        context->openFailure.reset();
        context->holdLoads = false;
        Play(8);
        machine->Leave();
        Take();
    }
}

TEST_F(GameplayLifecycleTest, TheLevelStartIsReportedByItsSavedProgress) {
    struct Case {
        bool inProgress;
        bool restart;
        const char* event;
        int tryCountAfter;
        std::vector<std::string> extras;
    };
    // Progress under way wins over a restart, so both flags together still give "game_continue". A
    // restart alone raises the tries from 2 to 3 and reports the new count; the other starts leave
    // it at 2.
    for (const Case& c : {Case{true, true, "game_continue", 2, {"level", "time_spent", "try"}},
                          Case{true, false, "game_continue", 2, {"level", "time_spent", "try"}},
                          Case{false, true, "game_restart", 3, {"level", "try", "reason"}},
                          Case{false, false, "game_start", 2, {"level"}}}) {
        SCOPED_TRACE(c.event);
        context->saved = Progress{};
        context->saved.inProgress = c.inProgress;
        context->saved.restart = c.restart;
        context->saved.tryCount = 2;
        context->saved.timeSpent = 40;
        AnalyticsEventRecorder::Clear();
        Play(5);
        EXPECT_EQ(context->progress->TryCount(), c.tryCountAfter);
        ASSERT_EQ(EventNames(), std::vector<std::string>{c.event});
        const auto& event = AnalyticsEventRecorder::Events().back();
        std::vector<std::string> names;
        for (const auto& [name, value] : event.Parameters)
            names.push_back(name);
        // Order counts in this comparison. The restart's "level", "try", "reason" is not
        // alphabetical, so sorting the parameters by name would break it.
        EXPECT_EQ(names, c.extras);
        if (event.Parameters.contains("try")) {
            EXPECT_EQ(event.Parameters.at("try"), ParameterValue(c.tryCountAfter));
        }
        if (c.restart && !c.inProgress) {
            EXPECT_EQ(event.Parameters.at("reason"), ParameterValue(std::string("setting")));
        }
        machine->Leave();
    }
}

TEST_F(GameplayLifecycleTest, TheTimerCountsFromTheSavedTimeThroughPausesUntilTheLevelEnds) {
    context->saved.timeSpent = 75;
    Play(1);
    EXPECT_EQ(gameplay->Timer(), 75);
    gameplay->Subscribe();  // twice: still one handler
    // Three seconds take the timer from 75 to 78. If the second Subscribe had added another
    // handler, each second would count twice and give 81.
    Steps(3, 1.0f);
    EXPECT_EQ(gameplay->Timer(), 78);
    GameWindow()->OnPauseChanged().Invoke(true);
    Steps(2, 1.0f);
    // The two seconds after the pause signal still count, 78 to 80, so the pause does not stop
    // this timer.
    EXPECT_EQ(gameplay->Timer(), 80);
    gameplay->SaveProgress(false);
    EXPECT_EQ(context->progress->TimeSpent(), 80);
    gameplay->SaveProgress(true);
    EXPECT_EQ(context->progress->TimeSpent(), 80);

    gameplay->OnWin();
    Steps(3, 1.0f);
    // The win stops the timer at once. The three seconds stepped here go past the interstitial's
    // mark and are not added.
    EXPECT_EQ(gameplay->Timer(), 80);
}

TEST_F(GameplayLifecycleTest, TheWinWaitsForTheInterstitialAtItsMark) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late);
        ads->HoldAnswers(late);
        context->saved.timeSpent = 12;
        Play(1);
        AnalyticsEventRecorder::Clear();
        vibration->types.clear();
        gameplay->OnWin();
        EXPECT_EQ(EventNames(), std::vector<std::string>{"game_win"});
        // No frame has passed between the start and the win, so the event carries the saved 12
        // seconds unchanged.
        EXPECT_EQ(AnalyticsEventRecorder::Events().back().Parameters.at("time_spent"), ParameterValue(12));
        // The controller's list grows over both rounds, so the checks before the mark compare with
        // this count and not with zero.
        const size_t asked = ads->InterstitialPlacements().size();
        Steps(71);  // 1.18 s
        EXPECT_EQ(vibration->types, std::vector<UI::VibrationType>{UI::VibrationType::HANDHELD});
        EXPECT_EQ(ads->InterstitialPlacements().size(), asked);
        EXPECT_EQ(Active(), "loop");
        GameWindow()->OnClickHome().Invoke();  // the win has unsubscribed from the window
        EXPECT_EQ(ads->InterstitialPlacements().size(), asked);

        // Makes 73 steps, about 1.22 s, and so passes the mark at 1.2 s that 71 steps had not
        // reached.
        Steps(2);
        EXPECT_EQ(ads->InterstitialPlacements().back(), "game_win");
        if (late) {
            EXPECT_FALSE(WindowInteractable());
            EXPECT_EQ(Active(), "loop");
            // A further second without an answer changes nothing: the win waits for the
            // interstitial to close and does not go on by itself in that time.
            Steps(60);
            EXPECT_EQ(Active(), "loop");
            ads->CloseInterstitial();
        }
        EXPECT_TRUE(WindowInteractable());
        EXPECT_EQ(Active(), "win");
        machine->Leave();
    }
}

TEST_F(GameplayLifecycleTest, LosingAndLeavingWaitForTheirInterstitials) {
    ads->HoldAnswers(true);
    context->saved.tryCount = 4;
    Play(1);
    AnalyticsEventRecorder::Clear();
    gameplay->OnLose();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"game_fail"});
    EXPECT_EQ(AnalyticsEventRecorder::Events().back().Parameters.at("try"), ParameterValue(4));
    // Asked for within OnLose itself, with no step between, whereas a win waits for its mark
    // first.
    EXPECT_EQ(ads->InterstitialPlacements().back(), "game_lose");
    EXPECT_FALSE(WindowInteractable());
    EXPECT_EQ(Active(), "loop");
    // Closing with false still leads to lose and gives the window back, so the level's end does
    // not depend on that value.
    ads->CloseInterstitial(false);
    EXPECT_TRUE(WindowInteractable());
    EXPECT_EQ(Active(), "lose");
    EXPECT_EQ(Take().back(), "after enter lose");

    Play(2);
    AnalyticsEventRecorder::Clear();
    const int timer = gameplay->Timer();
    GameWindow()->OnClickHome().Invoke();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"game_quit"});
    EXPECT_EQ(ads->InterstitialPlacements().back(), "leave_game");
    // Leaving keeps the window interactable while its interstitial is open, unlike losing, which
    // blocks it until the answer.
    EXPECT_TRUE(WindowInteractable());
    Steps(2, 1.0f);
    EXPECT_EQ(gameplay->Timer(), timer);  // leaving stops the timer at once
    EXPECT_EQ(Active(), "loop");
    ads->CloseInterstitial();
    EXPECT_EQ(Active(), "dispose");

    // Answered at once, both end within their own step.
    ads->HoldAnswers(false);
    // No steps follow here: with immediate answers the state has changed by the time OnLose or the
    // click returns, so a caller must not count on still being in the loop afterwards.
    Play(3);
    gameplay->OnLose();
    EXPECT_EQ(Active(), "lose");
    Play(4);
    GameWindow()->OnClickHome().Invoke();
    EXPECT_EQ(Active(), "dispose");
}

}  // namespace
}  // namespace Orvanta::Core::GameLifecycle::Gameplay
