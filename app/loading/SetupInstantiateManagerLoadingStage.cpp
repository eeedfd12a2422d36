/*
 * Finds the scope in the loaded scene, builds it under the root scope if that has not happened
 * yet, and hands it to the InstantiateManager. The scene has to be loaded first: without a scope
 * in it the load ends in an exception.
 */
#include "app/loading/SetupInstantiateManagerLoadingStage.h"

#include <stdexcept>
#include <utility>

#include "app/MainSceneLifetimeScope.h"
#include "core/container/InstantiateManager.h"
#include "core/loader/LoadingPriorities.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"

namespace Client::Loading {

SetupInstantiateManagerLoadingStage::SetupInstantiateManagerLoadingStage(
    std::shared_ptr<engine::di::LifetimeScope> rootScope)
    : _rootScope(std::move(rootScope)) {}

int SetupInstantiateManagerLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterLoadingGameScene;
}

engine::Task<> SetupInstantiateManagerLoadingStage::LoadAsync(engine::CancellationToken token) {
    auto* scope = engine::App::Current().Scenes().FindObjectOfType<MainSceneLifetimeScope>();
    if (!scope)
        throw std::runtime_error("The game scene has no MainSceneLifetimeScope.");
    // A scope that is already built keeps its parent; otherwise the parent is set first, so that
    // Build runs with it.
    if (!scope->IsBuilt()) {
        scope->SetParent(_rootScope.get());
        scope->Build();
    }
    Orvanta::Core::Container::InstantiateManager::Instance().SetLifetimeScope(scope);
    co_await engine::NextFrame(token);
}

}  // namespace Client::Loading
