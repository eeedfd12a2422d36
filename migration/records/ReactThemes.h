#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"
#include "migration/records/ThemeModels.h"

namespace Client::Scripts::React::Models::Themes::Main {

// The previous edition's main-theme state: the theme in play, today's themes and the looped-theme mapping.
struct ReactThemes : SpecialClass::PersistData {
    std::optional<ThemeData> Theme;
    std::int32_t ThemeIndex = 0;
    std::int32_t ExpectedIndex = 0;  // becomes the index of the theme to load
    std::int32_t LoopedIndex = 0;    // becomes the loop index
    Text NextTheme;
    Text TodayDate;  // the day of TodayThemes, "dd-MM"
    std::optional<std::vector<ThemeData>> TodayThemes;
    std::int32_t TodayCompletedThemesCount = 0;
    std::optional<std::int32_t> ActiveTodayThemeIndex;
    bool IsThemesLoading = false;
    std::int32_t ModeLevels = 0;  // theme levels completed in all
    std::int32_t ModeWords = 0;   // theme words completed in all
    bool IsNewGame = false;
    std::optional<std::vector<ThemesMappingItem>> ThemesMapping;

    static constexpr auto JsonFields() {
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField("theme", &ReactThemes::Theme),
                LegacyField("themeIndex", &ReactThemes::ThemeIndex),
                LegacyField("expectedIndex", &ReactThemes::ExpectedIndex),
                LegacyField("loopedIndex", &ReactThemes::LoopedIndex),
                LegacyField("nextTheme", &ReactThemes::NextTheme),
                LegacyField("todayDate", &ReactThemes::TodayDate),
                LegacyField("todayThemes", &ReactThemes::TodayThemes),
                LegacyField("todayCompletedThemesCount", &ReactThemes::TodayCompletedThemesCount),
                LegacyField("activeTodayThemeIndex", &ReactThemes::ActiveTodayThemeIndex),
                LegacyField("isThemesLoading", &ReactThemes::IsThemesLoading),
                LegacyField("modeLevels", &ReactThemes::ModeLevels),
                LegacyField("modeWords", &ReactThemes::ModeWords),
                LegacyField("isNewGame", &ReactThemes::IsNewGame),
                LegacyField("themesMapping", &ReactThemes::ThemesMapping),
            });
    }
};

}  // namespace Client::Scripts::React::Models::Themes::Main
