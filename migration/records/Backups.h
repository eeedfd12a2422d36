/*
 * Describes the backup documents as plain records that hold data and no logic. Each record names
 * its file in JsonDocument and pairs every JSON key with a member in JsonFields(), so a reader
 * needs nothing but the type to find and fill it. Apart from the keyboard code and the session
 * date, the members are optional records that start absent, which keeps a missing section apart
 * from one that holds default values.
 */
#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "migration/records/GoalsData.h"
#include "migration/records/ReactLeaderboard.h"
#include "migration/records/ReactLevelData.h"
#include "migration/records/ReactThemes.h"
#include "migration/records/ReactThemesCollections.h"
#include "migration/records/ReactThemesDaily.h"

// The documents of the previous edition's backup folder, one file each below a language folder
// ("backup/<language>/<name>.data").
namespace Client::Scripts::React::Data::Backups {

using Serialization::LegacyField;

// Four theme sections share this one file, each with a record type of its own, so one can be
// absent while the others are filled.
struct ThemesBackup {
    static constexpr std::string_view JsonDocument = "themes.data";

    std::optional<Models::Themes::Main::ReactThemes> Themes;
    std::optional<Models::Themes::Daily::ReactThemesDaily> ThemesDaily;
    std::optional<Models::Themes::Books::ReactThemesBooks> ThemesBooks;
    std::optional<Models::Themes::Bundles::ReactThemesBundles> ThemesBundles;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("themes", &ThemesBackup::Themes),
                          LegacyField("themesDaily", &ThemesBackup::ThemesDaily),
                          LegacyField("themesBooks", &ThemesBackup::ThemesBooks),
                          LegacyField("themesBundles", &ThemesBackup::ThemesBundles)};
    }
};

// The ordinary, daily, books and bundles levels use the same record type, so only the key tells
// them apart. Both the file name and the keys say "level" in the singular where the members say
// "Levels"; the strings are what must match the stored data.
struct LevelsBackup {
    static constexpr std::string_view JsonDocument = "level.data";

    std::optional<Models::ReactLevelData> Levels;
    std::optional<Models::ReactLevelData> LevelsDaily;
    std::optional<Models::ReactLevelData> LevelsBooks;
    std::optional<Models::ReactLevelData> LevelsBundles;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("level", &LevelsBackup::Levels),
                          LegacyField("levelDaily", &LevelsBackup::LevelsDaily),
                          LegacyField("levelBooks", &LevelsBackup::LevelsBooks),
                          LegacyField("levelBundles", &LevelsBackup::LevelsBundles)};
    }
};

// RGoalsData is found without a qualifier because this namespace is nested in the one that
// declares it.
struct BackupGoals {
    static constexpr std::string_view JsonDocument = "goals.data";

    std::optional<RGoalsData> Goals;

    static constexpr auto JsonFields() { return std::tuple{LegacyField("goals", &BackupGoals::Goals)}; }
};

struct BackupLeaderboard {
    static constexpr std::string_view JsonDocument = "leaderboards.data";

    std::optional<Models::ReactLeaderboard> LeaderBoard;
    // Kept as text beside the leaderboard and not inside it, so it can be present when LeaderBoard
    // is absent.
    Serialization::Text SessionDate;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("leaderBoard", &BackupLeaderboard::LeaderBoard),
                          LegacyField("sessionDate", &BackupLeaderboard::SessionDate)};
    }
};

// The code is held as text and no range is checked here, so a user of this record has to handle
// absent or unexpected values.
struct KeyboardTypeBackup {
    static constexpr std::string_view JsonDocument = "frenchKeyboardType.data";

    Serialization::Text FrenchKeyboardType;  // the French keyboard code, "1" to "6"

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("frenchKeyboardType", &KeyboardTypeBackup::FrenchKeyboardType)};
    }
};

}  // namespace Client::Scripts::React::Data::Backups
