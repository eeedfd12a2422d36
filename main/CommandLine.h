#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The options of the quintavo program.
struct CommandLine {
    bool headless = false;
    std::optional<int> frames;
    std::string dataFolder;  // empty: the user's data folder
    std::string legacyFolder;  // empty: the previous edition's Android files folder
    std::string resourcesFolder = DefaultResourcesFolder();
    bool help = false;
    // The window's size in screen points, or the headless surface's in pixels; none: the default.
    std::optional<std::pair<int, int>> size;
    std::string scriptFile;        // empty: no script
    std::string screenshotFile;    // empty: no screenshot
    bool audio = false;            // sound in a headless run
    std::string remoteConfigFile;  // empty: the remote configuration service holds no values
    bool consentRegion = false;    // the consent platform finds the player where consent is required
    std::string deeplink;          // empty: the game is started without a link
    bool mockupAds = false;          // the mock-up ad platform's placeholders stand in for an ad network

    static const char* Usage();
    // The repository's resources folder, fixed when the program is built.
    static const char* DefaultResourcesFolder();
    // Throws std::invalid_argument with a message naming the bad argument.
    static CommandLine Parse(const std::vector<std::string>& arguments);

    // Makes sure the folders can serve before the program starts: the resources folder exists, and the data
    // folder (when one is given) exists or can be created and can be written. Gives a one-line message naming
    // the folder that cannot, nothing when both can.
    std::optional<std::string> PrepareFolders() const;
};
