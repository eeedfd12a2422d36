#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"

// The previous edition's last win screen ("persist-win_screen"); no conversion reads it. The keys are the
// member names, matched without regard to letter case.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

struct WinScreenLevel {
    Text Key;
    bool HasFactImg = false;
    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("Key", &WinScreenLevel::Key),
                          LegacyField("HasFactImg", &WinScreenLevel::HasFactImg)};
    }
};

struct WinScreenThemeInterface {
    std::optional<std::vector<WinScreenLevel>> Levels;
    Text Lang;
    Text Name;
    Text Key;
    static constexpr auto JsonFields() {
        using T = WinScreenThemeInterface;
        return std::tuple{LegacyField("Levels", &T::Levels), LegacyField("Lang", &T::Lang),
                          LegacyField("Name", &T::Name), LegacyField("Key", &T::Key)};
    }
};

struct TableWord {
    Text Word;
    Text Question;
    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("Word", &TableWord::Word),
                          LegacyField("Question", &TableWord::Question)};
    }
};

struct PersistWinScreen : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-win_screen";

    std::int32_t ThemeIndex = 0;
    std::optional<WinScreenThemeInterface> Theme;
    Text Phrase;
    Text Solution;
    std::optional<std::vector<TableWord>> TableWords;
    std::int32_t LevelIndex = 0;

    static constexpr auto JsonFields() {
        using D = PersistWinScreen;
        return std::tuple_cat(PersistData::JsonFields(), std::tuple{
                                                             LegacyField("ThemeIndex", &D::ThemeIndex),
                                                             LegacyField("Theme", &D::Theme),
                                                             LegacyField("Phrase", &D::Phrase),
                                                             LegacyField("Solution", &D::Solution),
                                                             LegacyField("TableWords", &D::TableWords),
                                                             LegacyField("LevelIndex", &D::LevelIndex),
                                                         });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
