/*
 * Checks which objects the static operations of InstantiateManager inject, and how often, by
 * counting calls on small helper classes. The fixture builds a scope that registers the manager
 * and one Service, and each test compares an object's counters and its Service pointer with what
 * that scope resolves. The operations take no scope argument, so they work only once a container
 * has been built: SetUp does that for the fixture tests, and the first test leaves it out on
 * purpose. Templates come from MakeTemplate, whose counters stay at zero unless an operation
 * touches them.
 */
#include "core/container/InstantiateManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/container/ContainerExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Container {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

struct Service {};

// Counts its injections and Initialize calls, and remembers the service it was given.
class Counting : public engine::di::IInjectable, public engine::di::IInitializable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        service = resolver.Resolve<Service>();
        ++injected;
    }
    void Initialize() override { ++initialized; }

    std::shared_ptr<Service> service;
    int injected = 0;
    int initialized = 0;
};

// Differs from AutoInjected only in lacking the IAutoInjectable marker, so a count on this class
// can come only from an injection aimed at it directly.
class CountingComponent : public engine::Component, public Counting {};
class AutoInjected : public engine::Component, public Counting, public IAutoInjectable {};
class PlainObject : public Counting {};

class TestScope : public engine::di::LifetimeScope {
  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        // The manager is registered in the same container as Service, so building the scope is
        // what makes the static operations usable.
        Tools::Extensions::RegisterSingleton<InstantiateManager>(builder);
        builder.RegisterSingleton<Service>();
    }
};

class InstantiateManagerTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        scope = &GameObject::Create("Scope").AddComponent<TestScope>();
        scope->Build();
    }
    // The base fixture takes the app down first, and only then is the template's reference
    // dropped, so the template is still held while the app goes.
    void TearDown() override {
        AppFixture::TearDown();
        componentTemplate.reset();
    }

    // Service is a singleton of the scope, so each call gives the same pointer and a plain pointer
    // comparison shows which scope an injection came from.
    std::shared_ptr<Service> ScopeService() { return scope->Container().Resolve<Service>(); }

    // A template whose root carries a CountingComponent, with an active and an inactive child that each carry
    // an AutoInjected.
    CountingComponent& MakeTemplate() {
        componentTemplate = GameObject::CreateTemplate("Template");
        auto& component = componentTemplate->AddComponent<CountingComponent>();
        // A position other than the origin lets the tests tell a copy that kept its place from one
        // that was moved by its parent.
        componentTemplate->GetTransform().SetPosition({1, 2, 3});
        GameObject::Create("Active", componentTemplate->GetTransform()).AddComponent<AutoInjected>();
        auto& inactive = GameObject::Create("Inactive", componentTemplate->GetTransform());
        inactive.AddComponent<AutoInjected>();
        inactive.SetActive(false);
        return component;
    }

    TestScope* scope = nullptr;
    std::shared_ptr<GameObject> componentTemplate;
};

// Uses a bare App with no scope, so no manager exists yet. Both the injection of an existing
// object and the creation of a new one must throw instead of leaving an object without its
// service.
TEST(InstantiateManagerWithoutContainer, StaticOperationsFailBeforeTheContainerIsBuilt) {
    engine::App app;
    PlainObject plain;
    EXPECT_THROW(InstantiateManager::Inject(plain), engine::InvalidOperationError);
    EXPECT_THROW(InstantiateManager::NewAndInject<PlainObject>(), engine::InvalidOperationError);
}

TEST_F(InstantiateManagerTest, AComponentIsInjectedWithTheAutoInjectablesOfItsActiveHierarchy) {
    GameObject& root = GameObject::Create("Root");
    auto& component = root.AddComponent<CountingComponent>();
    auto& activeChild = GameObject::Create("Active", root.GetTransform()).AddComponent<AutoInjected>();
    auto& inactiveObject = GameObject::Create("Inactive", root.GetTransform());
    auto& inactiveChild = inactiveObject.AddComponent<AutoInjected>();
    inactiveObject.SetActive(false);

    // One call on the root's component covers the hierarchy too: the component gets its single
    // injection as the target, the active child gets one through its marker, and the inactive
    // child is passed over.
    InstantiateManager::Inject(component);

    EXPECT_EQ(component.service, ScopeService());
    EXPECT_EQ(component.injected, 1);
    EXPECT_EQ(component.initialized, 1);
    EXPECT_EQ(activeChild.injected, 1);
    EXPECT_EQ(activeChild.initialized, 1);
    EXPECT_EQ(inactiveChild.injected, 0);
}

// The component is reached by two routes, once as the target and once as a marked member of its
// own active hierarchy, so the counts are 1 + 1 = 2. Initialize follows each injection, so a class
// used this way has to tolerate a second call.
TEST_F(InstantiateManagerTest, AnAutoInjectableComponentInjectedItselfIsInjectedTwice) {
    auto& component = GameObject::Create("Root").AddComponent<AutoInjected>();
    InstantiateManager::Inject(component);
    EXPECT_EQ(component.injected, 2);
    EXPECT_EQ(component.initialized, 2);
}

// Passing the GameObject instead of a component makes a bare copy: neither the root's component
// nor a marked child is injected, although the component forms below inject both.
TEST_F(InstantiateManagerTest, APlainTemplateCopyIsNotInjectedInside) {
    MakeTemplate();
    GameObject& copy = InstantiateManager::InstantiateAndInject(*componentTemplate);
    EXPECT_EQ(copy.GetComponent<CountingComponent>()->injected, 0);
    EXPECT_EQ(copy.GetComponentInChildren<AutoInjected>()->injected, 0);
}

TEST_F(InstantiateManagerTest, EveryComponentFormPlacesTheCopyAndInjectsIt) {
    CountingComponent& original = MakeTemplate();
    GameObject& parentObject = GameObject::Create("Parent");
    engine::Transform& parent = parentObject.GetTransform();
    // The offset separates local from world placement: a template at (1, 2, 3) lands at 10 + 1 =
    // 11 on x when its position is taken relative to this parent, and stays at 1 when its world
    // position is kept.
    parent.SetPosition({10, 0, 0});
    Quaternion turned = Quaternion::Euler({0, 90, 0});

    struct Case {
        const char* form;
        std::function<CountingComponent&()> instantiate;
        engine::Transform* expectedParent;
        Vector3 expectedPosition;
    };
    // Each lambda returns a reference, because the test needs the copy itself and not a duplicate
    // of the component. The copies are made when the loop calls the lambdas, not while the table
    // is built. An explicit position is a world position: (5, 5, 5) under the parent at x = 10 is
    // expected to stay (5, 5, 5), not to become (15, 5, 5).
    const Case cases[] = {
        {"component", [&]() -> auto& {return InstantiateManager::InstantiateAndInject(original);
}
, nullptr, {
    1, 2, 3
}
}  // namespace
, {"parent", [&]() -> auto& {return InstantiateManager::InstantiateAndInject(original, parent);
}  // namespace Orvanta::Core::Container
, &parent, {
    11, 2, 3
}
}
, {"parent, world position kept",
   [&]() -> auto& {return InstantiateManager::InstantiateAndInject(original, parent, true);
}
, &parent, {
    1, 2, 3
}
}
, {"parent, position",
   [&]() -> auto& {return InstantiateManager::InstantiateAndInject(original, parent, Vector3{5, 5, 5});
}
, &parent, {
    5, 5, 5
}
}
, {"parent, position, rotation",
   [&]() -> auto& {
             // Only the placement is compared for the turned forms here; the angle is left to
             // RotationFormsTurnTheCopy.
             return InstantiateManager::InstantiateAndInject(original, parent, Vector3{5, 5, 5}, turned);
}
, &parent, {
    5, 5, 5
}
}
, {"position, rotation",
   [&]() -> auto& {return InstantiateManager::InstantiateAndInject(original, Vector3{7, 0, 0}, turned);
}
, nullptr, {
    7, 0, 0
}
}
,
}
;
for (const Case& c : cases) {
    // Adds the form's name to a failure message, since all the forms share the same expectations.
    SCOPED_TRACE(c.form);
    CountingComponent& copy = c.instantiate();
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.GetTransform().Parent(), c.expectedParent);
    Vector3 position = copy.GetTransform().Position();
    EXPECT_NEAR(position.x, c.expectedPosition.x, 1e-4);
    EXPECT_NEAR(position.y, c.expectedPosition.y, 1e-4);
    EXPECT_NEAR(position.z, c.expectedPosition.z, 1e-4);
    EXPECT_EQ(copy.injected, 1);
    EXPECT_EQ(copy.initialized, 1);
    EXPECT_EQ(copy.GetComponentInChildren<AutoInjected>()->injected, 1);
    // Checked after every form, so an operation that injected the template instead of its copy
    // would show up at once.
    EXPECT_EQ(original.injected, 0);
}
}

TEST_F(InstantiateManagerTest, RotationFormsTurnTheCopy) {
    CountingComponent& original = MakeTemplate();
    engine::Transform& parent = GameObject::Create("Parent").GetTransform();
    Quaternion turned = Quaternion::Euler({0, 90, 0});
    // Both copies exist before the first comparison, as the list is filled before the loop starts.
    // The pointers stay valid because the copies belong to the app, not to the list.
    for (CountingComponent* copy :
         {&InstantiateManager::InstantiateAndInject(original, parent, Vector3{}, turned),
          &InstantiateManager::InstantiateAndInject(original, Vector3{}, turned)})
        EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 90, 1e-3);
}

TEST_F(InstantiateManagerTest, NewObjectsAreInjectedAndInitialized) {
    auto made = InstantiateManager::NewAndInject<PlainObject>();
    // The second overload takes the object from the caller's function, and it must receive the
    // same single injection and Initialize call as one the manager constructs itself.
    auto fromFactory =
        InstantiateManager::NewAndInject<PlainObject>([] { return std::make_shared<PlainObject>(); });
    for (const auto& object : {made, fromFactory}) {
        EXPECT_EQ(object->service, ScopeService());
        EXPECT_EQ(object->injected, 1);
        EXPECT_EQ(object->initialized, 1);
    }
}

TEST_F(InstantiateManagerTest, InjectionsFollowTheScopeTheManagerIsPointedAt) {
    auto& other = GameObject::Create("Other").AddComponent<TestScope>();
    other.Build();  // its own manager becomes the instance
    // Without this call the new object would get the Service of the other scope, whose manager
    // became the instance when it was built last. Pointing that manager at the fixture's scope
    // redirects later injections.
    InstantiateManager::Instance().SetLifetimeScope(scope);
    auto made = InstantiateManager::NewAndInject<PlainObject>();
    EXPECT_EQ(made->service, ScopeService());
    // Each scope has a Service of its own, so this confirms that the match above really tells the
    // two scopes apart.
    EXPECT_NE(made->service, other.Container().Resolve<Service>());
}

}  // namespace
}  // namespace Orvanta::Core::Container
