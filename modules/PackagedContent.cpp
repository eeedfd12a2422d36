#include "modules/PackagedContent.h"

#include "core/container/GameLifetimeScope.h"
#include "core/container/ModuleConfigContainer.h"
#include "data/providers/StreamingConfig.h"
#include "engine/resources/Resources.h"
#include "modules/core/CoreConfig.h"
#include "ui/windows/WindowsManager.h"

namespace Modules {

void RegisterPackagedContent() {
    Orvanta::Modules::ModuleConfigContainer::RegisterAssetType();
    Core::CoreConfig::RegisterAssetType();
    Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
    engine::Resources::RegisterTemplate(
        "WindowsManager", [](engine::GameObject& root) { root.AddComponent<Orvanta::UI::WindowsManager>(); });
    engine::Resources::RegisterTemplate("GameLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<Orvanta::Core::Container::GameLifetimeScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer"));
    });
}

}  // namespace Modules
