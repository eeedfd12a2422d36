#pragma once

#include <optional>

#include "Saves.pb.h"
#include "migration/records/ReactLevelData.h"

namespace Client::Scripts::React::Providers {

// The saved state of an unfinished legacy level as the current level progress.
class ReactLevelProgressProvider {
  public:
    // Absent for an absent or completed level and for one without symbols or table words. Letters come from
    // the symbols with a value free of "?", the first symbol of each index filling it; a letter is complete
    // when its symbol was in the correct state. The caret is the active cell's place in the active word.
    std::optional<com::orvanta::quintavo::ThemeLevelProgressData> GetEngineLevelProgress(
        const std::optional<Models::ReactLevelData>& level) const;
};

}  // namespace Client::Scripts::React::Providers
