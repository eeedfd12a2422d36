/*
 * Runs a small concrete state machine through its transitions and checks what happens, in which
 * order, and which state is active afterwards. The test states subscribe to their own four events
 * and also log their entry and exit work, so one shared log holds the full sequence of a
 * transition and can be compared as a whole. Hooks inside the states let a test throw, record or
 * start another transition halfway through. The fixture registers the states before a test body
 * runs; tests then clear the log after their setup steps, so that only the transition under test
 * is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/statemachine/APayloadState.h"
#include "core/statemachine/AState.h"
#include "core/statemachine/AStateMachine.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::StateMachine {
namespace {

using Log = std::vector<std::string>;

// Declared ahead because the state classes name the machine as a template argument and constructor
// parameter, while the machine's own body needs those classes complete.
class TestMachine;

// Test states write their events and their own work into a shared log under their name.
class Named {
  public:
    // The log is bound by reference, so it must outlive the state. In the initialisers the names
    // in parentheses are the parameters, not the members.
    Named(Log& log, std::string name) : log(log), name(std::move(name)) {}
    virtual ~Named() = default;

    // The handlers capture this, so the object must stay at its address for as long as the events
    // can be raised. It does here, because the events and this base belong to the same state
    // object, which is held through a shared_ptr.
    void Watch(IBaseState& state) {
        state.BeforeEnter().Add([this] { log.push_back(name + ".BeforeEnter"); });
        state.AfterEnter().Add([this] { log.push_back(name + ".AfterEnter"); });
        state.BeforeExit().Add([this] { log.push_back(name + ".BeforeExit"); });
        state.AfterExit().Add([this] { log.push_back(name + ".AfterExit"); });
    }

    Log& log;
    std::string name;
    std::function<void()> onEnter;  // runs inside DoEnter
    std::function<void()> onExit;   // runs inside DoExit
};

// IBaseState and Named are unrelated bases joined only in the concrete state, which is why
// ActiveName needs a dynamic_cast to get from one to the other.
class Plain : public AState<TestMachine>, public Named {
  public:
    // Watch may run in the body because both bases are built by then: the events it subscribes to
    // and the log and name its handlers use.
    Plain(TestMachine& machine, Log& log, std::string name) : AState(machine), Named(log, std::move(name)) {
        Watch(*this);
    }

  protected:
    // The entry is logged before the hook runs, so a hook that throws or starts another transition
    // still leaves this line in the log, ahead of anything it causes.
    void DoEnter() override {
        log.push_back(name + ".DoEnter");
        if (onEnter)
            onEnter();
    }
    void DoExit() override {
        log.push_back(name + ".DoExit");
        if (onExit)
            onExit();
    }
};

class Loaded : public APayloadState<int>, public Named {
  public:
    Loaded(Log& log, std::string name) : Named(log, std::move(name)) { Watch(*this); }

  protected:
    // The payload becomes part of the entry, so Enter<Loaded>(7) logs "Loaded.DoEnter(7)" and a
    // wrong or stale payload shows up in the comparison.
    void DoEnter(const int& payload) override {
        log.push_back(name + ".DoEnter(" + std::to_string(payload) + ")");
    }
    void DoExit() override { log.push_back(name + ".DoExit"); }
};

class Idle : public Plain {
    using Plain::Plain;
};
class Running : public Plain {
    using Plain::Plain;
};
// A machine may register a state under an abstract base of its class, the key callers ask by.
class AFinished : public Plain {
    using Plain::Plain;
};
// Only its base AFinished is used as a key, so asking for Finished itself finds nothing.
class Finished : public AFinished {
    using AFinished::AFinished;
};
// Registered under its own type, but what is registered there is a Running.
class Stray : public Plain {
    using Plain::Plain;
};
class Unregistered : public Plain {
    using Plain::Plain;
};
class UnregisteredLoaded : public Loaded {
    using Loaded::Loaded;
};

struct LevelArgs {
    int level = 0;
};

// Registers its states in Initialize and keeps plain pointers to them, so tests can set hooks and
// compare addresses. It also exposes ChangeState through public methods.
class TestMachine : public AStateMachine<LevelArgs> {
  public:
    explicit TestMachine(Log& log) : log(log) {}

    // Can run only once per machine: a second call meets the Idle key again and the table throws.
    void Initialize() override {
        idle = Register<Idle, Idle>("Idle");
        running = Register<Running, Running>("Running");
        finished = Register<AFinished, Finished>("Finished");
        stray = Register<Stray, Running>("Stray");
        // Built by hand because Loaded's constructor takes no machine, which Register would pass.
        auto payloadState = std::make_shared<Loaded>(log, "Loaded");
        loaded = payloadState.get();
        States().Add<Loaded>(payloadState);
    }
    void Leave() override { Enter<AFinished>(); }
    // The base call comes first so that the new arguments are already stored when Idle is entered.
    // On a repeated start Idle is still active, so only the arguments change.
    void Start(LevelArgs startArgs) override {
        AStateMachine::Start(startArgs);
        Enter<Idle>();
    }

    Running* ChangeToRunning() { return ChangeState<Running>(); }
    IBaseState* ChangeTo(std::type_index stateType) { return ChangeState(stateType); }

    // A cast from null gives null, so having no active state reads as "none".
    std::string ActiveName() const {
        auto* active = dynamic_cast<const Named*>(ActiveState());
        return active ? active->name : "none";
    }

    Log& log;
    // These pointers don't own the states; the table's shared_ptrs keep them alive. They are null
    // until Initialize has run.
    Idle* idle = nullptr;
    Running* running = nullptr;
    Finished* finished = nullptr;
    // Typed as Running because that is the object stored under the Stray key, although it logs
    // under the name "Stray".
    Running* stray = nullptr;
    Loaded* loaded = nullptr;

  private:
    // TKey is the type callers ask by and TState the class that is built; they differ for
    // AFinished and Stray. The returned pointer stays valid after the local shared_ptr goes,
    // because the table holds its own share.
    template <class TKey, class TState>
    TState* Register(std::string name) {
        auto state = std::make_shared<TState>(*this, log, std::move(name));
        States().Add<TKey>(state);
        return state.get();
    }
};

class StateMachineTest : public ::testing::Test {
  protected:
    StateMachineTest() { machine.Initialize(); }

    // Must stay declared before the machine, which binds a reference to it during construction and
    // is destroyed first.
    Log log;
    TestMachine machine{log};
};

// One row of the transition table: how to reach the starting state, the call under test, the exact
// log it must produce and the name of the active state afterwards.
struct TransitionCase {
    const char* name;
    std::function<void(TestMachine&)> from;  // brings the machine to its first state; not logged
    std::function<void(TestMachine&)> enter;
    Log expected;
    std::string active;
};

const Log kIdleExits{"Idle.BeforeExit", "Idle.DoExit", "Idle.AfterExit"};

Log IdleExitsThen(Log entered) {
    Log all = kIdleExits;
    all.insert(all.end(), entered.begin(), entered.end());
    return all;
}

void FromIdle(TestMachine& m) {
    m.Enter<Idle>();
}
// Enters with 5, while the re-entry cases pass 8, so a repeated entry would appear in the log as
// "Loaded.DoEnter(8)".
void FromLoaded(TestMachine& m) {
    m.Enter<Loaded>(5);
}
void FromNone(TestMachine&) {}

// The rows show how the two forms fail differently. Enter<TState> exits the active state before it
// finds that the target is unusable, so Idle's exits are logged and no state is active.
// Enter(type) checks first and leaves Idle untouched. Stray shows both: the typed form rejects the
// Running stored there, while the type_index form enters it.
TEST_F(StateMachineTest, TransitionsOfEveryEnterForm) {
    const Log runningEnters{"Running.BeforeEnter", "Running.DoEnter", "Running.AfterEnter"};
    const Log loadedEnters{"Loaded.BeforeEnter", "Loaded.DoEnter(7)", "Loaded.AfterEnter"};
    const std::vector<TransitionCase> cases = {
        {"Enter<TState>", FromIdle, [](TestMachine& m) { m.Enter<Running>(); }, IdleExitsThen(runningEnters),
         "Running"},
        {"Enter(type)", FromIdle, [](TestMachine& m) { m.Enter(typeid(Running)); },
         IdleExitsThen(runningEnters), "Running"},
        {"Enter<TState, TPayload>", FromIdle, [](TestMachine& m) { m.Enter<Loaded>(7); },
         IdleExitsThen(loadedEnters), "Loaded"},
        {"Enter(type, payload)", FromIdle, [](TestMachine& m) { m.Enter(typeid(Loaded), 7); },
         IdleExitsThen(loadedEnters), "Loaded"},
        {"key is an abstract base of the state", FromIdle, [](TestMachine& m) { m.Enter<AFinished>(); },
         IdleExitsThen({"Finished.BeforeEnter", "Finished.DoEnter", "Finished.AfterEnter"}), "Finished"},
        {"the first state exits nothing",
         FromNone,
         [](TestMachine& m) { m.Enter<Idle>(); },
         {"Idle.BeforeEnter", "Idle.DoEnter", "Idle.AfterEnter"},
         "Idle"},

        {"active state again, Enter<TState>", FromIdle, [](TestMachine& m) { m.Enter<Idle>(); }, {}, "Idle"},
        {"active state again, Enter(type)",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Idle)); },
         {},
         "Idle"},
        {"active state again, Enter<TState, TPayload>",
         FromLoaded,
         [](TestMachine& m) { m.Enter<Loaded>(8); },
         {},
         "Loaded"},
        {"active state again, Enter(type, payload)",
         FromLoaded,
         [](TestMachine& m) { m.Enter(typeid(Loaded), 8); },
         {},
         "Loaded"},

        {"unregistered Enter<TState> exits the active state", FromIdle,
         [](TestMachine& m) { m.Enter<Unregistered>(); }, kIdleExits, "none"},
        {"unregistered Enter<TState, TPayload> exits the active state", FromIdle,
         [](TestMachine& m) { m.Enter<UnregisteredLoaded>(1); }, kIdleExits, "none"},
        {"class registered only under its base, by Enter<TState>", FromIdle,
         [](TestMachine& m) { m.Enter<Finished>(); }, kIdleExits, "none"},
        {"key holding another class, by Enter<TState>", FromIdle, [](TestMachine& m) { m.Enter<Stray>(); },
         kIdleExits, "none"},
        {"unregistered Enter<TState> with no active state",
         FromNone,
         [](TestMachine& m) { m.Enter<Unregistered>(); },
         {},
         "none"},
        {"unregistered Enter(type) keeps the active state",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Unregistered)); },
         {},
         "Idle"},
        {"unregistered Enter(type, payload) keeps the active state",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(UnregisteredLoaded), 1); },
         {},
         "Idle"},
        {"payload-only state by Enter(type)",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Loaded)); },
         {},
         "Idle"},
        {"payload of another type",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Loaded), std::string("x")); },
         {},
         "Idle"},
        {"payload given to a state without payload",
         FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Running), 1); },
         {},
         "Idle"},
        {"key holding another class, by Enter(type)", FromIdle,
         [](TestMachine& m) { m.Enter(typeid(Stray)); },
         IdleExitsThen({"Stray.BeforeEnter", "Stray.DoEnter", "Stray.AfterEnter"}), "Stray"},
    };
    // Each row gets its own log and machine, so a row that leaves no active state can't affect the
    // next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log caseLog;
        TestMachine fresh(caseLog);
        fresh.Initialize();
        c.from(fresh);
        // Drops what reaching the first state logged; the expected lists hold only the call under
        // test.
        caseLog.clear();
        c.enter(fresh);
        EXPECT_EQ(caseLog, c.expected);
        EXPECT_EQ(fresh.ActiveName(), c.active);
    }
}

// A nested transition runs to its end inside the outer one. Running is already active when its
// DoEnter asks for Finished, so it is exited in full, Finished is entered, and only then does the
// outer call go on to raise Running.AfterEnter. The last log line therefore names a state that is
// no longer active.
TEST_F(StateMachineTest, TransitionRequestedInsideDoEnterCompletesBeforeTheRequesterAfterEnter) {
    machine.Enter<Idle>();
    machine.running->onEnter = [this] { machine.Enter<AFinished>(); };
    log.clear();

    machine.Enter<Running>();

    EXPECT_EQ(log,
              (Log{"Idle.BeforeExit", "Idle.DoExit", "Idle.AfterExit", "Running.BeforeEnter",
                   "Running.DoEnter", "Running.BeforeExit", "Running.DoExit", "Running.AfterExit",
                   "Finished.BeforeEnter", "Finished.DoEnter", "Finished.AfterEnter", "Running.AfterEnter"}));
    EXPECT_EQ(machine.ActiveName(), "Finished");
}

TEST_F(StateMachineTest, ExitingStateIsActiveUntilTheNewOneEnters) {
    machine.Enter<Idle>();
    std::vector<std::string> seen;
    auto record = [&](const char* moment) {
        // The moment is copied because it is a parameter of the outer lambda and is gone once that
        // returns; the list and the fixture outlive the transition and are captured by reference.
        return [&, moment] { seen.push_back(std::string(moment) + ":" + machine.ActiveName()); };
    };
    machine.idle->BeforeExit().Add(record("before exit"));
    machine.idle->onExit = record("exit");
    machine.idle->AfterExit().Add(record("after exit"));
    machine.running->BeforeEnter().Add(record("before enter"));
    machine.running->onEnter = record("enter");
    machine.running->AfterEnter().Add(record("after enter"));

    machine.Enter<Running>();

    EXPECT_EQ(seen,
              (std::vector<std::string>{"before exit:Idle", "exit:Idle", "after exit:Idle",
                                        "before enter:Running", "enter:Running", "after enter:Running"}));
}

// Nothing is rolled back after a throw. The active state depends on how far the transition got,
// and the log ends at the step that threw.
TEST_F(StateMachineTest, FailureStopsTheTransitionWhereItHappens) {
    machine.Enter<Idle>();
    machine.idle->onExit = [] { throw std::runtime_error("exit failed"); };
    log.clear();
    EXPECT_THROW(machine.Enter<Running>(), std::runtime_error);
    EXPECT_EQ(log, (Log{"Idle.BeforeExit", "Idle.DoExit"}));
    // The switch comes after the exit work, so a failed exit leaves Idle active and AfterExit is
    // not raised.
    EXPECT_EQ(machine.ActiveName(), "Idle");

    // Clears the throwing hook so that the next transition can get past Idle's exit and fail in
    // Running's entry instead.
    machine.idle->onExit = nullptr;
    machine.running->onEnter = [] { throw std::runtime_error("enter failed"); };
    log.clear();
    EXPECT_THROW(machine.Enter<Running>(), std::runtime_error);
    EXPECT_EQ(log, IdleExitsThen({"Running.BeforeEnter", "Running.DoEnter"}));
    EXPECT_EQ(machine.ActiveName(), "Running") << "the new state is active once its entry has begun";

    // This handler was added after the one from Watch, so "Finished.BeforeEnter" is logged before
    // the throw. Running, whose own entry failed, is still exited normally.
    machine.finished->BeforeEnter().Add([] { throw std::runtime_error("subscriber failed"); });
    log.clear();
    EXPECT_THROW(machine.Enter<AFinished>(), std::runtime_error);
    EXPECT_EQ(log,
              (Log{"Running.BeforeExit", "Running.DoExit", "Running.AfterExit", "Finished.BeforeEnter"}));
}

// Checks that adding the same key twice gives two calls per raise, that one Remove takes away one
// of them, and that a raise already under way keeps its handlers.
TEST_F(StateMachineTest, SubscriptionsCountAndChangesDuringARaiseApplyFromTheNextOne) {
    int calls = 0;
    int other = 0;
    // The unary plus turns the lambda into a plain function pointer.
    auto handler = +[] {};
    engine::Event<>& afterEnter = machine.running->AfterEnter();
    afterEnter.Add(engine::HandlerKey(&calls), [&] { ++calls; });
    afterEnter.Add(engine::HandlerKey(&calls), [&] { ++calls; });
    machine.Enter<Running>();
    EXPECT_EQ(calls, 2);

    afterEnter.Remove(engine::HandlerKey(&calls));
    EXPECT_FALSE(afterEnter.Remove(handler)) << "a handler that is not subscribed is ignored";
    // Running has to be left first, since entering the active state again raises nothing. With one
    // subscription left, calls goes from 2 to 3.
    machine.Enter<Idle>();
    machine.Enter<Running>();
    EXPECT_EQ(calls, 3);

    // One handler removes itself and the one after it; both still run in this raise.
    afterEnter.Add(engine::HandlerKey(&other), [&] {
        ++other;
        afterEnter.Remove(engine::HandlerKey(&other));
        afterEnter.Remove(engine::HandlerKey(&calls));
    });
    // Three handlers are now subscribed: calls, other, calls. The next raise runs them all, so
    // calls goes from 3 to 5 and other to 1. The removals then leave one calls handler, which
    // makes 6 on the raise after that.
    afterEnter.Add(engine::HandlerKey(&calls), [&] { ++calls; });
    machine.Enter<Idle>();
    machine.Enter<Running>();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(calls, 5);
    machine.Enter<Idle>();
    machine.Enter<Running>();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(calls, 6);
}

// ChangeState exits the old state and makes the new one active, but raises no entry events and
// leaves entering to its caller. It returns null, with nothing exited, when the target is already
// active, needs a payload or is not registered.
TEST_F(StateMachineTest, ChangeStateSwitchesWithoutEntering) {
    machine.Enter<Idle>();
    log.clear();
    EXPECT_EQ(machine.ChangeToRunning(), machine.running);
    EXPECT_EQ(log, kIdleExits);
    EXPECT_EQ(machine.ActiveName(), "Running");
    EXPECT_EQ(machine.ChangeToRunning(), nullptr) << "the active state";

    log.clear();
    EXPECT_EQ(machine.ChangeTo(typeid(Loaded)), nullptr) << "needs a payload";
    EXPECT_EQ(machine.ChangeTo(typeid(Unregistered)), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine.ActiveName(), "Running");
}

// The second Start replaces level 3 with 4, yet Idle is entered once because it is already active.
TEST_F(StateMachineTest, StartKeepsTheLastArgumentsAndEntersOnce) {
    machine.Start({3});
    machine.Start({4});
    EXPECT_EQ(machine.StartArgs().level, 4);
    EXPECT_EQ(log, (Log{"Idle.BeforeEnter", "Idle.DoEnter", "Idle.AfterEnter"}));
    machine.Leave();
    EXPECT_EQ(machine.ActiveName(), "Finished");
}

// The type_index form returns whatever is stored under the key, while the typed form also requires
// the object to be of that class. Under Stray the first gives the Running and the second null.
TEST_F(StateMachineTest, LooksStatesUpUnderExactlyTheirKey) {
    EXPECT_EQ(machine.GetState(typeid(AFinished)), machine.finished);
    EXPECT_EQ(machine.GetState<AFinished>(), machine.finished);
    EXPECT_EQ(machine.GetState<Finished>(), nullptr);
    EXPECT_EQ(machine.GetState(typeid(Stray)), machine.stray);
    EXPECT_EQ(machine.GetState<Stray>(), nullptr) << "what is registered there is not a Stray";
    EXPECT_EQ(machine.GetState(typeid(Unregistered)), nullptr);
}

// The fixture's constructor has already registered the states, so this second call fails at its
// first key.
TEST_F(StateMachineTest, TableRefusesASecondStateForAType) {
    EXPECT_THROW(machine.Initialize(), engine::ArgumentError);
}

}  // namespace
}  // namespace Orvanta::Core::StateMachine
