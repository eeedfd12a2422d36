#pragma once

#include <cstdint>
#include <string>

namespace Client::Managers {

// The look of a theme on the challenge-of-the-day screen.
enum class ThemeStatus : std::int32_t {
    Active = 0,  // the theme being played
    Closed = 1,  // a theme still to come
    Completed = 2,  // a theme completed today
};

// One theme row of the challenge of the day.
struct DailyCompetitionThemeData {
    std::int64_t ThemeKey = 0;
    std::string ThemeName;
    std::int32_t LevelsCount = 0;
    // The levels of the theme already won; -1 for a completed theme.
    std::int32_t CurrentLevelInTheme = 0;
    // The points the theme gives.
    std::int32_t Score = 0;
    ThemeStatus Status = ThemeStatus::Closed;

    bool operator==(const DailyCompetitionThemeData&) const = default;
};

}  // namespace Client::Managers
