/*
 * Keeps one game configuration and the module ones from construction on, and searches their sound
 * maps afresh on each call, so no result is cached here.
 */
#include "ui/audio/SoundsLibrary.h"

#include <string>

namespace Orvanta::Core::Audio {

// When several game configurations are given the last one wins; an empty list leaves a null
// pointer, which the lookup skips.
SoundsLibrary::SoundsLibrary(std::vector<std::shared_ptr<SoundsConfig>> configs,
                             std::vector<std::shared_ptr<ModuleSoundsConfig>> moduleSoundsConfigs)
    : _config(configs.empty() ? nullptr : configs.back()),
      _moduleSoundsConfigs(std::move(moduleSoundsConfigs)) {}

std::pair<engine::AudioClipPtr, bool> SoundsLibrary::Get(std::string_view id) const {
    const std::string key(id);
    // Returns a pointer to the map entry, so that a missing id (null pointer) differs from an
    // entry that holds a null clip, which ends the search as a hit.
    auto lookUp = [&key](const ASoundsConfig* config) -> const engine::AudioClipPtr* {
        if (!config)
            return nullptr;
        auto found = config->Sounds.find(key);
        return found == config->Sounds.end() ? nullptr : &found->second;
    };
    if (auto* clip = lookUp(_config.get()))
        return {*clip, true};
    for (const auto& module : _moduleSoundsConfigs)
        if (auto* clip = lookUp(module.get()))
            return {*clip, true};
    return {nullptr, false};
}

}  // namespace Orvanta::Core::Audio
