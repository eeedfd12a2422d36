/*
 * Exercises scopes and their containers on real game objects. The first tests build scopes, alone
 * and under a parent, and check what each one resolves, which Configure calls ran and when
 * disposal happens. The later ones use a ContainerBuilder directly to check how components are
 * refused, injected, created on new objects or copied from templates. Scopes and services report
 * through a Calls list owned by the fixture, so its pointer has to be set before Build.
 */
#include "engine/di/LifetimeScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ResolutionError.h"
#include "engine/errors/Errors.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/testing/AppFixture.h"

namespace engine::di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Calls = std::vector<std::string>;

class Service {};

class IStage {
  public:
    virtual ~IStage() = default;
};
// Two implementations bound in different scopes, so that the concrete type of a resolved IStage
// tells which scope gave it.
class RootStage : public IStage {};
class SceneStage : public IStage {};

// Asks for the scope that built it, as a service that instantiates through its scope does.
class ScopeUser : public IInitializable {
  public:
    // Keeps a Ref and not the shared_ptr: the scope owns its container and the container owns this
    // object, so a shared_ptr here would close an ownership cycle.
    explicit ScopeUser(std::shared_ptr<LifetimeScope> scope) : scope(scope.get()) {}
    void Initialize() override { injectedService = scope->Container().Resolve<Service>(); }
    Ref<LifetimeScope> scope;
    std::shared_ptr<Service> injectedService;
};

// The root: its subclass extends Configure, calling the base first.
class RootScope : public LifetimeScope {
  public:
    Calls* calls = nullptr;

  protected:
    void Configure(ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        // Recorded after the base call, so the order of the entries shows the order in which the
        // Configure levels ran.
        calls->push_back("root");
        builder.RegisterSingleton<Service>();
        builder.RegisterSingleton<RootStage>().As<IStage>();
    }
};

class GameScope : public RootScope {
  protected:
    void Configure(ContainerBuilder& builder) override {
        RootScope::Configure(builder);
        calls->push_back("game");
        // The types after the first are the constructor's arguments, resolved from the container;
        // LifetimeScope is there because Build registers the scope before it calls Configure.
        builder.RegisterSingleton<ScopeUser, LifetimeScope>();
    }
};

class Consumer {
  public:
    explicit Consumer(std::shared_ptr<Service> service) : service(std::move(service)) {}
    std::shared_ptr<Service> service;
};

class SceneScope : public LifetimeScope {
  protected:
    void Configure(ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        builder.RegisterSingleton<Consumer, Service>();
        builder.RegisterSingleton<SceneStage>().As<IStage>();
    }
};

class LifetimeScopeTest : public testing::AppFixture {
  protected:
    GameScope& MakeRoot() {
        auto scopeTemplate = GameObject::CreateTemplate("GameLifetimeScope");
        // Set on the template: copying the component copies this pointer, so the instance writes
        // to the same list.
        scopeTemplate->AddComponent<GameScope>().calls = &calls;
        // Kept so that a test can still look at the template after the instance is built.
        templates.push_back(scopeTemplate);
        return Instantiate(*scopeTemplate->GetComponent<GameScope>());
    }

    Calls calls;
    std::vector<std::shared_ptr<GameObject>> templates;
};

TEST_F(LifetimeScopeTest, AScopeFromATemplateConfiguresBaseFirstAndInjectsItself) {
    GameScope& root = MakeRoot();
    EXPECT_FALSE(root.IsBuilt());
    EXPECT_THROW(root.Container(), InvalidOperationError);
    root.Build();

    EXPECT_THAT(calls, ElementsAre("root", "game"));
    auto user = root.Container().Resolve<ScopeUser>();
    EXPECT_EQ(user->scope.Get(), &root);
    // Its entry point, run while the scope was built, could reach the container through the scope.
    EXPECT_EQ(user->injectedService, root.Container().Resolve<Service>());
    // The instance and not the template: Build registers the object it is called on.
    EXPECT_EQ(root.Container().Resolve<LifetimeScope>().get(), &root);
    EXPECT_THROW(root.Build(), InvalidOperationError);
    // Building the copy leaves the template's own container unset.
    EXPECT_FALSE(templates[0]->GetComponent<GameScope>()->IsBuilt());
}

TEST_F(LifetimeScopeTest, AChildScopeResolvesThroughItsParent) {
    GameScope& root = MakeRoot();
    auto& child = GameObject::Create("MainSceneLifetimeScope").AddComponent<SceneScope>();
    child.SetParent(&root);
    // The parent check throws before a container is stored, so the same child can be built once
    // its parent is.
    EXPECT_THROW(child.Build(), InvalidOperationError) << "the parent is not built";
    root.Build();
    child.Build();

    auto consumer = child.Container().Resolve<Consumer>();
    // The child binds no Service, so the lookup goes up and gives the root's single instance, not
    // a second one.
    EXPECT_EQ(consumer->service, root.Container().Resolve<Service>());
    EXPECT_EQ(child.Container().Resolve<LifetimeScope>().get(), &child);
    // Lookup goes from child to parent only; the root does not see what the child registered.
    EXPECT_THROW(root.Container().Resolve<Consumer>(), ResolutionError);

    // The root gives RootStage and the child SceneStage, in that order, while a plain Resolve
    // stops at the child and gives SceneStage.
    auto stages = child.Container().ResolveAll<IStage>();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_NE(dynamic_cast<RootStage*>(stages[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SceneStage*>(stages[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<SceneStage*>(child.Container().Resolve<IStage>().get()), nullptr);
}

class Disposed : public IDisposable {
  public:
    explicit Disposed(Calls* calls) : _calls(calls) {}
    void Dispose() override { _calls->push_back("disposed"); }

  private:
    Calls* _calls;
};

class DisposingScope : public LifetimeScope {
  public:
    Calls* calls = nullptr;

  protected:
    void Configure(ContainerBuilder& builder) override {
        // Copies the pointer into the factory when Configure runs, so calls must be set before
        // Build.
        builder.RegisterSingleton<Disposed>(
            [calls = calls](IObjectResolver&) { return std::make_shared<Disposed>(calls); });
    }
};

TEST_F(LifetimeScopeTest, DestroyingTheScopeDisposesItsContainer) {
    auto& scope = GameObject::Create("Scope").AddComponent<DisposingScope>();
    scope.calls = &calls;
    scope.Build();
    // A factory registration makes its object on first resolve, so this creates the one whose
    // Dispose is expected below.
    scope.Container().Resolve<Disposed>();
    Destroy(scope.GetGameObject());
    EXPECT_THAT(calls, ElementsAre("disposed"));
}

// A scene component: the container never makes it, but injects existing ones.
class AudioTrigger : public Component, public IInjectable {
  public:
    void InjectFrom(IObjectResolver& resolver) override { Inject(resolver.Resolve<Service>()); }
    void Inject(std::shared_ptr<Service> service) { this->service = std::move(service); }
    std::shared_ptr<Service> service;
};
class ButtonAudioTrigger : public AudioTrigger {};

class TriggerUser {
  public:
    explicit TriggerUser(std::shared_ptr<AudioTrigger>) {}
};

TEST_F(LifetimeScopeTest, AComponentTypeIsNeverMadeButExistingOnesAreInjected) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Service>();
    // Registering a component type this way is accepted; the refusal comes when it is resolved,
    // directly or as an argument of TriggerUser.
    builder.RegisterSingleton<AudioTrigger>();
    builder.RegisterSingleton<TriggerUser, AudioTrigger>();
    auto container = builder.Build();

    EXPECT_THROW(container->Resolve<AudioTrigger>(), NotSupportedError);
    try {
        container->Resolve<TriggerUser>();
        FAIL() << "made a component";
    } catch (const NotSupportedError& error) {
        EXPECT_THAT(error.what(), HasSubstr("AudioTrigger is not made by the container"));
        // The message also names the registration being made when the refusal came, which leads a
        // reader from AudioTrigger back to TriggerUser.
        EXPECT_THAT(error.what(), HasSubstr("resolving engine::di::(anonymous namespace)::TriggerUser"));
    }

    // Injected by its dynamic type, through a base that knows nothing of injection.
    auto& trigger = GameObject::Create("Button").AddComponent<ButtonAudioTrigger>();
    // Component does not derive from IInjectable, so Inject takes its dynamic_cast branch and
    // finds the interface on the ButtonAudioTrigger behind the reference.
    Component& asComponent = trigger;
    container->Inject(asComponent);
    EXPECT_EQ(trigger.service, container->Resolve<Service>());
}

class PauseExecute : public Component, public IInjectable {
  public:
    void InjectFrom(IObjectResolver& resolver) override { service = resolver.Resolve<Service>(); }
    std::shared_ptr<Service> service;
};

class ComponentScopeTest : public LifetimeScopeTest {
  protected:
    void SetUp() override {
        // An empty scene, enough for LoadScene to switch to and so put the OnSceneLoad rules to
        // work.
        app->Scenes().AddScene("Game", [](Scene&) {});
    }
};

TEST_F(ComponentScopeTest, AComponentOnANewNamedObjectIsMadeOnceInjectedAndKept) {
    ContainerBuilder builder;
    builder.RegisterSingleton<Service>();
    builder.RegisterComponentOnNewObject<PauseExecute>("ApplicationPauseExecute", OnSceneLoad::Keep);
    auto container = builder.Build();

    auto pause = container->Resolve<PauseExecute>();
    EXPECT_EQ(pause->GetGameObject().Name(), "ApplicationPauseExecute");
    EXPECT_EQ(pause->service, container->Resolve<Service>());
    // The second resolve returns the kept component and does not create another object.
    EXPECT_EQ(container->Resolve<PauseExecute>(), pause);
    app->Scenes().LoadScene("Game");
    EXPECT_FALSE(pause->IsDestroyed());

    // The local pointer still holds the component, so it is the destroyed state, not an expired
    // handle, that makes the next resolve throw. The container does not make a replacement.
    Destroy(pause->GetGameObject());
    EXPECT_THROW(container->Resolve<PauseExecute>(), MissingReferenceError);
}

TEST_F(ComponentScopeTest, AComponentOfANewCopyOfATemplateFollowsItsSceneRule) {
    auto managerTemplate = GameObject::CreateTemplate("WindowsManager");
    auto& templateComponent = managerTemplate->AddComponent<PauseExecute>();
    ContainerBuilder builder;
    builder.RegisterSingleton<Service>();
    builder.RegisterComponentInNewCopy<PauseExecute>(&templateComponent, OnSceneLoad::Destroy);
    // A null template is accepted here and reported only when AudioTrigger is resolved, so it does
    // not disturb the PauseExecute registration.
    builder.RegisterComponentInNewCopy<AudioTrigger>(nullptr, OnSceneLoad::Keep);
    auto container = builder.Build();

    auto manager = container->Resolve<PauseExecute>();
    EXPECT_EQ(manager->GetGameObject().Name(), "WindowsManager(Clone)");
    // The container injects and returns the copy; the template's component is a different object.
    EXPECT_NE(manager.get(), &templateComponent);
    EXPECT_EQ(manager->service, container->Resolve<Service>());
    app->Scenes().LoadScene("Game");
    // Registered with Destroy, the copy goes with the scene change that the Keep object in the
    // previous test survives.
    EXPECT_TRUE(manager->IsDestroyed());

    try {
        container->Resolve<AudioTrigger>();
        FAIL() << "made a copy of no template";
    } catch (const ResolutionError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("The template of engine::di::(anonymous namespace)::AudioTrigger"));
    }
}

}  // namespace
}  // namespace engine::di
