#pragma once

#include <cstdint>
#include <string>

namespace Client::Scripts::Routing {

// What the menu's theme card and level counter show of the current theme.
struct MenuThemeViewData {
    std::int64_t ThemeKey = 0;
    std::string ThemeName;
    std::int32_t CountOfLevels = 0;
    std::int32_t LastCompletedLevelIndex = 0;
};

}  // namespace Client::Scripts::Routing
