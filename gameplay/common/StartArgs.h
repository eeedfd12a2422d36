#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Client::GameLifecycle::Data {

// The start and prepare payload of the word levels. The routing sets OpenFrom; the variant's prepare state
// fills in the level and theme fields of the context's copy.
struct StartArgs {
    int64_t LevelId = 0;
    // The level's place in its theme, counted from 1.
    int32_t LevelIndex = 0;
    // The analytics value "level_total_mode".
    int32_t LevelTotalMode = 0;
    std::optional<std::string> OpenFrom;
    std::optional<std::string> ThemeName;
    std::optional<std::string> ThemeId;
    // Open the game window at once and go straight into the game loop.
    bool IsForceNewGame = false;
    // Carried along; nothing sets or calls it.
    std::function<void()> OnReady;
};

}  // namespace Client::GameLifecycle::Data
