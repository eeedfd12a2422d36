#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "Themes/ThemeData.pb.h"
#include "engine/json/JsonRecord.h"
#include "migration/records/PersistData.h"
#include "model/records/ReactThemeLevel.h"

// A second, typed model of the previous edition's main-theme document; no conversion reads it.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

struct PersistReactTheme {
    std::int64_t Key = 0;
    Text Name;
    std::int32_t Prior = 0;  // ordering priority
    std::optional<std::vector<::Client::Scripts::Data::Levels::ReactThemeLevel>> Levels;
    std::int64_t LastUpdate = 0;
    Text Lang;
    bool HasLargeIcon = false;
    std::int32_t ThemeIndex = 0;
    bool IsLooped = false;

    static constexpr auto JsonFields() {
        using T = PersistReactTheme;
        return std::tuple{
            LegacyField("key", &T::Key),
            LegacyField("name", &T::Name),
            LegacyField("prior", &T::Prior),
            LegacyField("levels", &T::Levels),
            LegacyField("lastupdate", &T::LastUpdate),
            LegacyField("lang", &T::Lang),
            LegacyField("hasLargeIcon", &T::HasLargeIcon),
            LegacyField("themeIndex", &T::ThemeIndex),
            LegacyField("isLooped", &T::IsLooped),
        };
    }
};

struct ReactThemesMapping {
    std::optional<std::int32_t> ExpectedIndex;
    std::optional<std::int32_t> LoopedIndex;
    std::int32_t ThemeIndex = 0;

    static constexpr auto JsonFields() {
        using M = ReactThemesMapping;
        return std::tuple{LegacyField("expectedIndex", &M::ExpectedIndex),
                          LegacyField("loopedIndex", &M::LoopedIndex),
                          LegacyField("themeIndex", &M::ThemeIndex)};
    }
};

// Read through its text constructor. The JSON-text members (theme, nextTheme, todayThemes, themesMapping)
// are absent for an empty text or "null"; a missing key or JSON null there, text that is no JSON of that
// shape, and numbers or flags that do not read make the document unreadable.
class ReactPersistThemes : public SpecialClass::PersistData {
  public:
    static constexpr std::string_view JsonDocument = "persist-themes";
    using JsonTextConstructor = ReactPersistThemes;

    ReactPersistThemes() = default;
    explicit ReactPersistThemes(const engine::json::TextArguments& texts);

    std::optional<PersistReactTheme> Theme;
    std::int32_t ThemeIndex = 0;
    std::int32_t ExpectedIndex = 0;
    std::int32_t LoopedIndex = 0;
    std::optional<PersistReactTheme> NextTheme;
    Text TodayDate;  // as stored, quotes and all
    std::optional<std::vector<PersistReactTheme>> TodayThemes;
    std::int32_t TodayCompletedThemesCount = 0;
    Text ActiveTodayThemeIndex;
    bool IsThemesLoading = false;
    std::int32_t ModeLevels = 0;
    std::int32_t ModeWords = 0;
    bool IsNewGame = false;
    std::optional<std::vector<com::orvanta::quintavo::ThemesMapping>> ThemesMapping;

    static constexpr auto JsonFields() {
        using D = ReactPersistThemes;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("theme", &D::Theme),
                                  LegacyField("themeIndex", &D::ThemeIndex),
                                  LegacyField("expectedIndex", &D::ExpectedIndex),
                                  LegacyField("loopedIndex", &D::LoopedIndex),
                                  LegacyField("nextTheme", &D::NextTheme),
                                  LegacyField("todayDate", &D::TodayDate),
                                  LegacyField("todayThemes", &D::TodayThemes),
                                  LegacyField("todayCompletedThemesCount", &D::TodayCompletedThemesCount),
                                  LegacyField("activeTodayThemeIndex", &D::ActiveTodayThemeIndex),
                                  LegacyField("isThemesLoading", &D::IsThemesLoading),
                                  LegacyField("modeLevels", &D::ModeLevels),
                                  LegacyField("modeWords", &D::ModeWords),
                                  LegacyField("isNewGame", &D::IsNewGame),
                                  LegacyField("themesMapping", &D::ThemesMapping),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
