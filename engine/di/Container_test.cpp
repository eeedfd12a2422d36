/*
 * Tests the container through small services that record what happens to them. Most write labels
 * into a shared list of calls, so one comparison checks both which calls came and in what order;
 * others count constructions or only exist to be depended on. Each test fills its own builder,
 * builds it and then resolves, steps the App or disposes. The recording lists and counters are
 * locals captured by reference, declared before the container so that they outlive it.
 */
#include "engine/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ResolutionError.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"

namespace engine::di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Calls = std::vector<std::string>;

class IStage {
  public:
    virtual ~IStage() = default;
    virtual std::string Label() const = 0;
};

// Never registered in these tests: a list of it comes out empty, while resolving a single one
// fails.
class IMissing {
  public:
    virtual ~IMissing() = default;
};

class Stage : public IStage {
  public:
    explicit Stage(std::string label) : _label(std::move(label)) {}
    std::string Label() const override { return _label; }

  private:
    std::string _label;
};

// The label is captured by value because the factory runs at the first resolve, long after this
// function has returned. The returned builder lets the caller choose the bindings.
RegistrationBuilder<Stage> RegisterStage(ContainerBuilder& builder, std::string label) {
    return builder.RegisterSingleton<Stage>(
        [label](IObjectResolver&) { return std::make_shared<Stage>(label); });
}

// Receives every stage, like a loader does.
class Loader {
  public:
    Loader(std::vector<std::shared_ptr<IStage>> stages, std::vector<std::shared_ptr<IMissing>> missing)
        : stages(std::move(stages)), missing(std::move(missing)) {}
    std::vector<std::shared_ptr<IStage>> stages;
    std::vector<std::shared_ptr<IMissing>> missing;
};

std::vector<std::string> Labels(const std::vector<std::shared_ptr<IStage>>& stages) {
    std::vector<std::string> labels;
    for (const auto& stage : stages)
        labels.push_back(stage->Label());
    return labels;
}

TEST(ContainerTest, AListOfAnInterfaceHoldsEveryRegistrationInRegistrationOrder) {
    ContainerBuilder builder;
    RegisterStage(builder, "first").As<IStage>();
    builder.RegisterInstance(std::make_shared<Stage>("second")).As<IStage>();
    // With no As call it is bound as Stage only, so it stays out of the IStage list.
    RegisterStage(builder, "not a stage");
    // Naming an interface replaces the default binding to the own type, so AsSelf is needed to
    // resolve this one as Stage too.
    RegisterStage(builder, "third").As<IStage>().AsSelf();
    // The dependencies are listed in the order of the constructor's parameters.
    builder.RegisterSingleton<Loader, All<IStage>, All<IMissing>>();
    auto container = builder.Build();

    auto loader = container->Resolve<Loader>();
    EXPECT_THAT(Labels(loader->stages), ElementsAre("first", "second", "third"));
    EXPECT_TRUE(loader->missing.empty());
    // The list holds the single instances; a single resolve gives the last registration.
    EXPECT_EQ(loader->stages[2], container->Resolve<IStage>());
    // Both "not a stage" and "third" are bound as Stage; the later one wins, so this is the same
    // object as the last IStage.
    EXPECT_EQ(container->Resolve<IStage>().get(), container->Resolve<Stage>().get());
    EXPECT_EQ(container->ResolveAll<IStage>(), loader->stages);
}

// Counts how often it is made.
class Counted {
  public:
    // Counts through a pointer, as the counter belongs to the test and must be readable before any
    // object exists.
    explicit Counted(int* made) { ++*made; }
};

TEST(ContainerTest, ASingleInstanceIsMadeOnFirstResolveAndOnlyOnce) {
    int made = 0;
    ContainerBuilder builder;
    builder.RegisterSingleton<Counted>(
        [&made](IObjectResolver&) { return std::make_shared<Counted>(&made); });
    auto container = builder.Build();
    // Counted offers no entry point, so Build has no reason to make it.
    EXPECT_EQ(made, 0);
    auto first = container->Resolve<Counted>();
    EXPECT_EQ(container->Resolve<Counted>(), first);
    EXPECT_EQ(made, 1);
}

class IVibration {
  public:
    virtual ~IVibration() = default;
};
class IStorage {
  public:
    virtual ~IStorage() = default;
};
// Two polymorphic bases give the object two base addresses, so a resolve that skipped the upcast
// would return a wrong pointer for one of them.
class Device : public IVibration, public IStorage {};

TEST(ContainerTest, ARegistrationIsBoundOnlyToTheTypesItNames) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Device>().As<IStorage>();
    auto container = builder.Build();
    EXPECT_NE(container->Resolve<IStorage>(), nullptr);
    // As<IStorage> alone binds neither the class itself nor its other base.
    EXPECT_THROW(container->Resolve<Device>(), ResolutionError);
    EXPECT_THROW(container->Resolve<IVibration>(), ResolutionError);

    ContainerBuilder both;
    both.RegisterSingleton<Device>().As<IVibration, IStorage>().AsSelf();
    auto bound = both.Build();
    auto device = bound->Resolve<Device>();
    // Compared with the compiler's own conversion, which shows that each binding applies the right
    // pointer adjustment.
    EXPECT_EQ(bound->Resolve<IVibration>().get(), static_cast<IVibration*>(device.get()));
    EXPECT_EQ(bound->Resolve<IStorage>().get(), static_cast<IStorage*>(device.get()));
}

// The middle link of a chain: Outer needs Middle, which needs the unregistered IMissing.
class Middle {
  public:
    explicit Middle(std::shared_ptr<IMissing>) {}
};
class Outer {
  public:
    explicit Outer(std::shared_ptr<Middle>) {}
};

TEST(ContainerTest, AMissingDependencyIsNamedWithTheChainThatNeededIt) {
    ContainerBuilder builder;
    // Outer may be registered before the Middle it needs, because dependencies are looked up on
    // resolve and not on registration.
    builder.RegisterSingleton<Outer, Middle>();
    builder.RegisterSingleton<Middle, IMissing>();
    // Build succeeds although a dependency is missing; nothing is made until the resolve below.
    auto container = builder.Build();
    try {
        container->Resolve<Outer>();
        FAIL() << "resolved without IMissing";
    } catch (const ResolutionError& error) {
        // The message carries the demangled name of the missing type, and the chain lists the
        // registrations in progress, outermost first.
        EXPECT_THAT(error.what(), HasSubstr("engine::di::(anonymous namespace)::IMissing"));
        EXPECT_THAT(error.what(), HasSubstr("Outer -> engine::di::(anonymous namespace)::Middle"));
    }
    // The failed resolve leaves nothing half made: registering nothing more, it fails the same way again.
    EXPECT_THROW(container->Resolve<Outer>(), ResolutionError);
}

// Declared ahead because Hen and Egg name each other in their constructors; a shared_ptr parameter
// needs no complete type there.
class Egg;
class Hen {
  public:
    explicit Hen(std::shared_ptr<Egg>) {}
};
class Egg {
  public:
    explicit Egg(std::shared_ptr<Hen>) {}
};

TEST(ContainerTest, ACycleIsReported) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Hen, Egg>();
    builder.RegisterSingleton<Egg, Hen>();
    auto container = builder.Build();
    try {
        // Hen's factory asks for Egg, whose factory asks for Hen again while the first Hen is
        // still unmade, so neither constructor is ever entered.
        container->Resolve<Hen>();
        FAIL() << "resolved a cycle";
    } catch (const ResolutionError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Circular dependency"));
        EXPECT_THAT(error.what(), HasSubstr("Hen -> engine::di::(anonymous namespace)::Egg -> "
                                            "engine::di::(anonymous namespace)::Hen"));
    }
}

// Records the entry points it receives.
class EntryPoints : public IInitializable, public IPostInitializable, public IStartable {
  public:
    EntryPoints(Calls* calls, std::string label) : _calls(calls), _label(std::move(label)) {}
    void Initialize() override { _calls->push_back(_label + ".Initialize"); }
    void PostInitialize() override { _calls->push_back(_label + ".PostInitialize"); }
    void Start() override { _calls->push_back(_label + ".Start"); }

  private:
    Calls* _calls;
    std::string _label;
};

// Offers a single phase, which shows that the container passes over a service in the phases it
// does not implement.
class InitializeOnly : public IInitializable {
  public:
    explicit InitializeOnly(Calls* calls) : _calls(calls) {}
    void Initialize() override { _calls->push_back("initializeOnly.Initialize"); }

  private:
    Calls* _calls;
};

// The order is by phase first and by registration within a phase: all Initialize calls come before
// any PostInitialize. Made objects and ready instances are treated alike.
TEST(ContainerTest, EntryPointsAreCalledOnceAfterBuildPhaseByPhaseInRegistrationOrder) {
    Calls calls;
    int made = 0;
    ContainerBuilder builder;
    builder.RegisterSingleton<EntryPoints>(
        [&calls](IObjectResolver&) { return std::make_shared<EntryPoints>(&calls, "first"); });
    builder.RegisterSingleton<Counted>(
        [&made](IObjectResolver&) { return std::make_shared<Counted>(&made); });
    builder.RegisterSingleton<InitializeOnly>(
        [&calls](IObjectResolver&) { return std::make_shared<InitializeOnly>(&calls); });
    // Bound to an interface only: the entry points are still called.
    builder.RegisterInstance(std::make_shared<EntryPoints>(&calls, "ready")).As<IStartable>();
    auto container = builder.Build();

    EXPECT_THAT(calls,
                ElementsAre("first.Initialize", "initializeOnly.Initialize", "ready.Initialize",
                            "first.PostInitialize", "ready.PostInitialize", "first.Start", "ready.Start"));
    EXPECT_EQ(made, 0) << "a single instance without entry points waits for its first resolve";
    container->Resolve<EntryPoints>();
    container->Resolve<InitializeOnly>();
    // Three Initialize, two PostInitialize and two Start calls make 7; resolving the services
    // afterwards adds none.
    EXPECT_EQ(calls.size(), 7u);
}

// A plain value that is never registered and reaches its user only through WithParameter.
struct GameplayTrio {
    std::string mode;
};

// A ready instance that takes its collaborators by method injection.
class Machine : public IInjectable, public IPostInitializable {
  public:
    // The two come from different places: the trio from the parameter of this registration, the
    // stage from the container.
    void InjectFrom(IObjectResolver& resolver) override {
        Construct(*resolver.Resolve<GameplayTrio>(), resolver.Resolve<Stage>());
    }
    void Construct(GameplayTrio trio, std::shared_ptr<Stage> stage) {
        this->trio = std::move(trio);
        this->stage = std::move(stage);
        ++injected;
    }
    // Copies the mode at the moment of the call; it would be empty if PostInitialize ran before
    // the injection.
    void PostInitialize() override { modeWhenPostInitialized = trio.mode; }

    GameplayTrio trio;
    std::shared_ptr<Stage> stage;
    std::string modeWhenPostInitialized;
    int injected = 0;
};

TEST(ContainerTest, AReadyInstanceIsInjectedWithItsParametersBeforeTheEntryPoints) {
    auto machine = std::make_shared<Machine>();
    auto other = std::make_shared<Machine>();
    ContainerBuilder builder;
    RegisterStage(builder, "stage");
    builder.RegisterInstance(machine).WithParameter(GameplayTrio{"daily"});
    auto container = builder.Build();

    EXPECT_EQ(machine->injected, 1);
    EXPECT_EQ(machine->modeWhenPostInitialized, "daily");
    // Injection already made the stage during Build, and this resolve returns the same object.
    EXPECT_EQ(machine->stage, container->Resolve<Stage>());
    // A parameter belongs to its registration only.
    EXPECT_THROW(container->Resolve<GameplayTrio>(), ResolutionError);
    // The second machine is injected without a registration of its own, so nothing supplies the
    // trio.
    EXPECT_THROW(container->Inject(*other), ResolutionError);
}

class Disposable : public IDisposable {
  public:
    Disposable(Calls* calls, std::string label) : _calls(calls), _label(std::move(label)) {}
    // Records the label before throwing, so the list shows that a failing Dispose was called.
    void Dispose() override {
        _calls->push_back(_label);
        if (_label == "throws")
            throw std::runtime_error("dispose failed");
    }

  private:
    Calls* _calls;
    std::string _label;
};

// Takes the other Disposable only to force an order of creation, and does not keep it.
class DisposableUser : public Disposable {
  public:
    DisposableUser(Calls* calls, std::shared_ptr<Disposable>) : Disposable(calls, "user") {}
};

TEST(ContainerTest, DisposalRunsInReverseOrderOfCreationOnTheObjectsTheContainerMade) {
    Calls calls;
    // Captures the log, since the error of a failing Dispose is logged and does not reach the
    // caller.
    ScopedLogCapture log;
    // The builder ends with this lambda, so what follows also shows that the container owns its
    // registrations and needs no builder.
    auto container = [&calls] {
        ContainerBuilder builder;
        // Registered first but finished second: its factory resolves "used" before it builds
        // "user". Disposal in reverse order of creation therefore gives "user", then "used".
        builder.RegisterSingleton<DisposableUser>([&calls](IObjectResolver& resolver) {
            return std::make_shared<DisposableUser>(&calls, resolver.Resolve<Disposable>());
        });
        builder.RegisterSingleton<Disposable>(
            [&calls](IObjectResolver&) { return std::make_shared<Disposable>(&calls, "used"); });
        // Would throw if disposal, or anything else here, made a service that nobody resolved.
        builder.RegisterSingleton<Stage>([&calls](IObjectResolver&) -> std::shared_ptr<Stage> {
            throw std::logic_error("never resolved");
        });
        // Its label must not show up in the calls: a ready instance is left to its owner even when
        // it is bound as IDisposable.
        builder.RegisterInstance(std::make_shared<Disposable>(&calls, "ready")).As<IDisposable>();
        return builder.Build();
    }();
    ContainerBuilder last;
    last.RegisterSingleton<Disposable>(
        [&calls](IObjectResolver&) { return std::make_shared<Disposable>(&calls, "throws"); });
    auto throwing = last.Build();
    throwing->Resolve<Disposable>();

    container->Resolve<DisposableUser>();
    container->Resolve<Disposable>();  // made by the user already
    container->Dispose();
    // The second call does nothing, so each label is recorded once.
    container->Dispose();
    EXPECT_THAT(calls, ElementsAre("user", "used"));
    EXPECT_THROW(container->Resolve<DisposableUser>(), InvalidOperationError);

    throwing.reset();  // a container that goes away disposes too, and logs a failing Dispose
    EXPECT_THAT(calls, ElementsAre("user", "used", "throws"));
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "dispose failed"));
}

class Ticking : public ITickable {
  public:
    Ticking(Calls* calls, std::string label) : _calls(calls), _label(std::move(label)) {}
    // Records before throwing, so a failing service still shows up in each frame.
    void Tick() override {
        _calls->push_back(_label);
        if (_label == "throws")
            throw std::logic_error("tick failed");
    }

  private:
    Calls* _calls;
    std::string _label;
};

TEST(ContainerTest, TickablesAreTickedEveryFrameInRegistrationOrderUntilDisposed) {
    // The App has to exist before Build, which hooks the tickables into its update phase. Declared
    // first, it also outlives the container.
    App app;
    Calls calls;
    ScopedLogCapture log;
    ContainerBuilder builder;
    // Both are bound as Ticking, and a single resolve would give only the last; ticking follows
    // the registrations, so both run.
    for (std::string label : {"throws", "second"})
        builder.RegisterSingleton<Ticking>(
            [&calls, label](IObjectResolver&) { return std::make_shared<Ticking>(&calls, label); });
    auto container = builder.Build();
    EXPECT_TRUE(calls.empty());  // made at build, ticked from the next frame
    app.Step(0.1f);
    app.Step(0.1f);
    // The failing service goes first in each frame, and "second" is ticked all the same; the
    // failure does not remove it from the next frame either.
    EXPECT_THAT(calls, ElementsAre("throws", "second", "throws", "second"));
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "tick failed"));

    container->Dispose();
    app.Step(0.1f);
    // Two frames of two services gave 4 calls, and the frame after the disposal adds none.
    EXPECT_EQ(calls.size(), 4u);
}

TEST(ContainerTest, TickablesNeedARunningApp) {
    Calls calls;
    ContainerBuilder builder;
    builder.RegisterSingleton<Ticking>(
        [&calls](IObjectResolver&) { return std::make_shared<Ticking>(&calls, "alone"); });
    // With no App in this test, Build itself fails, so the mistake shows up at once and not as a
    // service that is never ticked.
    EXPECT_THROW(builder.Build(), InvalidOperationError);
}

}  // namespace
}  // namespace engine::di
