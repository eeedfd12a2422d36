/*
 * Keeps the current manager in state that belongs to the running App and sends every injection
 * through that manager's scope. Initialize has to run before the static operations, which all
 * reach the container through Instance.
 */
#include "core/container/InstantiateManager.h"

#include <utility>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"

namespace Orvanta::Core::Container {
namespace {

// The instance of the current App's run.
struct InstanceState {
    // Weak, so this entry does not keep the manager alive; once its owners let go, HasInstance
    // turns false and Instance throws.
    std::weak_ptr<InstantiateManager> instance;
};

InstanceState& State() {
    return engine::App::Current().Local<InstanceState>();
}

}  // namespace

InstantiateManager::InstantiateManager(std::shared_ptr<engine::di::LifetimeScope> lifetimeScope)
    : _lifetimeScope(lifetimeScope.get()) {}

void InstantiateManager::Initialize() {
    // Works only for a manager owned by a shared_ptr; otherwise the stored pointer would be empty.
    State().instance = weak_from_this();
}

InstantiateManager& InstantiateManager::Instance() {
    auto instance = State().instance.lock();
    if (!instance)
        throw engine::InvalidOperationError(
            "InstantiateManager has no instance: the root container has not been built.");
    return *instance;
}

bool InstantiateManager::HasInstance() {
    return !State().instance.expired();
}

void InstantiateManager::SetLifetimeScope(engine::Ref<engine::di::LifetimeScope> lifetimeScope) {
    _lifetimeScope = std::move(lifetimeScope);
}

engine::GameObject& InstantiateManager::InstantiateAndInject(const engine::GameObject& original) {
    engine::GameObject& copy = engine::Instantiate(original);
    Inject(copy);
    return copy;
}

engine::di::IObjectResolver& InstantiateManager::Resolver() {
    // The scope is looked up on each call, so a change of scope affects the very next injection.
    return Instance()._lifetimeScope->Container();
}

void InstantiateManager::InjectComponent(engine::Component& component) {
    Resolver().Inject(component);
    for (IAutoInjectable* autoInjectable :
         component.GetGameObject().GetComponentsInChildren<IAutoInjectable>()) {
        Resolver().Inject(*autoInjectable);
        // Each one is initialised before the next is injected, so an Initialize here must not rely
        // on later ones being ready.
        AfterInject(*autoInjectable);
    }
    AfterInject(component);
}

}  // namespace Orvanta::Core::Container
