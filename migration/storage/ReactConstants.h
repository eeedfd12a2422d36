#pragma once

#include <string>
#include <string_view>

namespace Client::Scripts::React {

// Where the previous edition kept its files and what it named them. The files folder is a setting of the
// current App: the Android internal files folder of the application ("/data/user/0/<identifier>/files")
// unless SetApplicationReact names another (the program's --legacy-dir, a temporary folder in tests).
struct ReactConstants {
    static std::string ApplicationReact();
    // An empty folder restores the Android default.
    static void SetApplicationReact(std::string folder);

    static std::string ApplicationReactPath();        // persistStore
    static std::string ApplicationReactBackupPath();  // backup
    static std::string ApplicationReactDataPath();    // data

    // Storage keys of the persisted documents, exactly as written (mixed case included).
    struct Persists {
        static constexpr std::string_view PERSIST_PREFIX = "persist-";
        static constexpr const char* REACT_ADS = "persist-ads";
        static constexpr const char* REACT_ANALYTICS = "persist-analytics";
        static constexpr const char* REACT_APP = "persist-app";
        static constexpr const char* REACT_BUNDLES = "persist-bundles";
        static constexpr const char* REACT_CLASSES = "persist-classes";
        static constexpr const char* REACT_DEEP_LINK = "persist-deepLink";
        static constexpr const char* REACT_DEV_SETTINGS = "persist-devSettings";
        static constexpr const char* REACT_GDPR = "persist-gdpr";
        static constexpr const char* REACT_GOALS = "persist-goals";
        static constexpr const char* REACT_LEADERBOARD = "persist-leaderBoard";
        static constexpr const char* REACT_LEVEL = "persist-level";
        static constexpr const char* REACT_LEVEL_BOOKS = "persist-levelBooks";
        static constexpr const char* REACT_LEVEL_BUNDLES = "persist-levelBundles";
        static constexpr const char* REACT_LEVEL_DAILY = "persist-levelDaily";
        static constexpr const char* REACT_QUIZ = "persist-quiz";
        static constexpr const char* REACT_RATE = "persist-rate";
        static constexpr const char* REACT_REMOTE_CONFIG = "persist-remoteConfig";
        static constexpr const char* REACT_SETTINGS_SCREEN = "persist-settingsScreen";
        static constexpr const char* REACT_THEMES = "persist-themes";
        static constexpr const char* REACT_THEMES_BOOKS = "persist-themesBooks";
        static constexpr const char* REACT_THEMES_BUNDLE = "persist-themesBundle";
        static constexpr const char* REACT_THEMES_DAILY = "persist-themesDaily";
        static constexpr const char* REACT_TUTORIAL = "persist-tutorial";
        static constexpr const char* REACT_WIN_SCREEN = "persist-win_screen";
    };

    // Backup file names below a language folder: the constant followed by ".data".
    struct Backups {
        static constexpr std::string_view GOALS = "goals";
        static constexpr std::string_view LEADERBOARD = "leaderboards";
        static constexpr std::string_view LEVEL = "level";
        static constexpr std::string_view THEMES = "themes";
        static constexpr std::string_view FRENCH_KEYBOARD_TYPE = "frenchKeyboardType";

        static std::string BackupGoals() { return std::string(GOALS) + ".data"; }
        static std::string BackupLeaderboard() { return std::string(LEADERBOARD) + ".data"; }
        static std::string BackupLevel() { return std::string(LEVEL) + ".data"; }
        static std::string BackupThemes() { return std::string(THEMES) + ".data"; }
        static std::string BackupFrenchKeyboardType() { return std::string(FRENCH_KEYBOARD_TYPE) + ".data"; }
    };

    struct Folders {
        static constexpr const char* PATH_MAIN = "main";
        static constexpr const char* PATH_BOOKS = "books";
        static constexpr const char* PATH_DAILY = "daily";
    };

    struct Formats {
        static constexpr const char* DATE_YMD_FORMAT = "yyyy-MM-dd";
        static constexpr const char* DATE_DM_FORMAT = "dd-MM";
        static constexpr const char* DATE_YM_FORMAT = "yyyy-MM";
        static constexpr const char* FILE_FORMAT_THEME = "{0}.theme";
        static constexpr const char* FILE_FORMAT_DATA = "{0}.data";
    };
};

}  // namespace Client::Scripts::React
