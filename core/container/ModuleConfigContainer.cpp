/*
 * Turns the JSON text of a list asset into loaded configurations: the text is parsed into resource
 * paths, then each path is loaded in turn, so the order of the text is the installation order.
 */
#include "core/container/ModuleConfigContainer.h"

#include <string>
#include <tuple>

#include "engine/json/Json.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Modules {
namespace {

// The stored form: the resource paths of the configurations.
struct StoredList {
    std::vector<std::string> ModuleConfigs;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"ModuleConfigs", &StoredList::ModuleConfigs}};
    }
};

}  // namespace

std::shared_ptr<ModuleConfigContainer> ModuleConfigContainer::Load(std::string_view text) {
    auto container = std::make_shared<ModuleConfigContainer>();
    for (const std::string& path : engine::json::FromJson<StoredList>(text).ModuleConfigs) {
        auto config = engine::Resources::Load<Base::AModuleConfig>(path);
        // One missing entry fails the whole load, and the partly filled container is dropped with
        // the exception. An empty list is accepted and gives an empty container, and a path named
        // twice is added twice.
        if (!config)
            throw engine::ResourceError("ModuleConfigContainer: no module configuration at \"" + path + "\"");
        container->ModuleConfigs.push_back(std::move(config));
    }
    return container;
}

void ModuleConfigContainer::RegisterAssetType() {
    engine::Resources::RegisterAssetType<ModuleConfigContainer>("ModuleConfigContainer", &Load);
}

}  // namespace Orvanta::Modules
