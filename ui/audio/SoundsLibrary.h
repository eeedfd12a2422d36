#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/di/ContainerBuilder.h"
#include "ui/audio/SoundsConfig.h"

namespace Orvanta::Core::Audio {

// Finds clips by sound id: in the game's configuration, then in each module's in order.
class SoundsLibrary {
  public:
    // The game's root scope registers the game's configuration; a scope without one (the core module's own)
    // gives a library of the modules' sounds only.
    using Dependencies = std::tuple<engine::di::All<SoundsConfig>, engine::di::All<ModuleSoundsConfig>>;

    SoundsLibrary(std::vector<std::shared_ptr<SoundsConfig>> configs,
                  std::vector<std::shared_ptr<ModuleSoundsConfig>> moduleSoundsConfigs);

    // The first hit gives (its clip, true), even when the clip is empty; no hit gives (none, false).
    std::pair<engine::AudioClipPtr, bool> Get(std::string_view id) const;

  private:
    std::shared_ptr<SoundsConfig> _config;
    std::vector<std::shared_ptr<ModuleSoundsConfig>> _moduleSoundsConfigs;
};

}  // namespace Orvanta::Core::Audio
