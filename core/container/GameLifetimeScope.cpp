/*
 * Carries module installers from the copy's waking to the container build. Awake fills the list,
 * LoadResourcesAsync walks it and Configure uses it up, so loading has to finish before the scope
 * is built.
 */
#include "core/container/GameLifetimeScope.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/object/Scene.h"

namespace Orvanta::Core::Container {

GameLifetimeScope::GameLifetimeScope(std::shared_ptr<Modules::ModuleConfigContainer> moduleConfigContainer)
    : _moduleConfigContainer(std::move(moduleConfigContainer)) {}

GameLifetimeScope::GameLifetimeScope(const GameLifetimeScope& other)
    : LifetimeScope(other), _moduleConfigContainer(other._moduleConfigContainer) {}

void GameLifetimeScope::Awake() {
    if (_moduleConfigContainer)
        for (const auto& config : _moduleConfigContainer->ModuleConfigs)
            _installers.push_back(config->GetModuleInstaller());
    engine::DontDestroyOnLoad(*this);
    LifetimeScope::Awake();
}

engine::Task<> GameLifetimeScope::LoadResourcesAsync(engine::CancellationToken token) {
    // The loop refers into the list while suspended, so nothing may change the list until this
    // task ends.
    for (const auto& installer : _installers)
        co_await installer->LoadResourcesAsync(token);
}

void GameLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    LifetimeScope::Configure(builder);
    RegisterModules(builder);
}

void GameLifetimeScope::RegisterModules(engine::di::ContainerBuilder& builder) {
    if (!_moduleConfigContainer) {
        engine::Log::Error("ModuleConfigContainer not found");
        // The base's configuration is already in the builder, so the build goes on with no
        // modules.
        return;
    }
    for (const auto& installer : _installers)
        installer->Install(builder);
    // Installers serve one build; configuring again would register no modules.
    _installers.clear();
}

}  // namespace Orvanta::Core::Container
