#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"
#include "migration/records/ThemeModels.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// The previous edition's main-theme document ("persist-themes"). Every member is stored as text, reached
// unchanged through the ...Raw members; the typed accessors read those texts by their rule each time and
// never change them, and writing one replaces its text. The JSON-text ones throw MigrationError when the
// text is malformed.
class PersistThemes : public SpecialClass::PersistData {
  public:
    static constexpr std::string_view JsonDocument = "persist-themes";

    Text ThemeRaw;
    Text ThemeIndexRaw;
    Text ExpectedIndexRaw;
    Text LoopedIndexRaw;
    Text NextThemeRaw;
    Text TodayThemesRaw;
    Text TodayCompletedThemesCountRaw;
    Text ActiveTodayThemeIndexRaw;
    Text IsThemesLoadingRaw;
    Text ModeLevelsRaw;
    Text ModeWordsRaw;
    Text IsNewGameRaw;
    Text ThemesMappingRaw;
    Text TodayDateRaw;

    // Absent for absent or empty text or "null".
    std::optional<Themes::ThemeData> Theme() const;
    void SetTheme(const std::optional<Themes::ThemeData>& value);
    // Whole numbers: 0 where the text holds none, but -1 for LoopedIndex.
    std::int32_t ThemeIndex() const;
    void SetThemeIndex(std::int32_t value);
    std::int32_t ExpectedIndex() const;
    void SetExpectedIndex(std::int32_t value);
    std::int32_t LoopedIndex() const;
    void SetLoopedIndex(std::int32_t value);
    // An empty list, never absent, for absent or empty text or "null".
    std::vector<Themes::ThemeData> TodayThemes() const;
    void SetTodayThemes(const std::vector<Themes::ThemeData>& value);
    std::int32_t TodayCompletedThemesCount() const;
    void SetTodayCompletedThemesCount(std::int32_t value);
    // Written as "null" when absent.
    std::optional<std::int32_t> ActiveTodayThemeIndex() const;
    void SetActiveTodayThemeIndex(std::optional<std::int32_t> value);
    bool IsThemesLoading() const;
    void SetIsThemesLoading(bool value);
    std::int32_t ModeLevels() const;
    void SetModeLevels(std::int32_t value);
    std::int32_t ModeWords() const;
    void SetModeWords(std::int32_t value);
    bool IsNewGame() const;
    void SetIsNewGame(bool value);
    std::vector<Themes::ThemesMappingItem> ThemesMapping() const;
    void SetThemesMapping(const std::vector<Themes::ThemesMappingItem>& value);
    // Unwrapped; "dd-MM".
    Text TodayDate() const;
    void SetTodayDate(const Text& value);

    static constexpr auto JsonFields() {
        using engine::json::Ignored;
        using D = PersistThemes;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  Ignored{"Theme"},
                                  Ignored{"ThemeIndex"},
                                  Ignored{"ExpectedIndex"},
                                  Ignored{"LoopedIndex"},
                                  Ignored{"TodayThemes"},
                                  Ignored{"TodayCompletedThemesCount"},
                                  Ignored{"ActiveTodayThemeIndex"},
                                  Ignored{"IsThemesLoading"},
                                  Ignored{"ModeLevels"},
                                  Ignored{"ModeWords"},
                                  Ignored{"IsNewGame"},
                                  Ignored{"ThemesMapping"},
                                  Ignored{"TodayDate"},
                                  LegacyField("theme", &D::ThemeRaw),
                                  LegacyField("themeIndex", &D::ThemeIndexRaw),
                                  LegacyField("expectedIndex", &D::ExpectedIndexRaw),
                                  LegacyField("loopedIndex", &D::LoopedIndexRaw),
                                  LegacyField("nextTheme", &D::NextThemeRaw),
                                  LegacyField("todayThemes", &D::TodayThemesRaw),
                                  LegacyField("todayCompletedThemesCount", &D::TodayCompletedThemesCountRaw),
                                  LegacyField("activeTodayThemeIndex", &D::ActiveTodayThemeIndexRaw),
                                  LegacyField("isThemesLoading", &D::IsThemesLoadingRaw),
                                  LegacyField("modeLevels", &D::ModeLevelsRaw),
                                  LegacyField("modeWords", &D::ModeWordsRaw),
                                  LegacyField("isNewGame", &D::IsNewGameRaw),
                                  LegacyField("themesMapping", &D::ThemesMappingRaw),
                                  LegacyField("todayDate", &D::TodayDateRaw),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
