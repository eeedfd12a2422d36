/*
 * Composes the files of a legacy folder in memory and writes them to disk. The path helpers give
 * paths relative to the folder, SampleFolder pairs them with the texts of the sample writers, and
 * WriteFolder joins them to a real root. One sample part can feed several files, such as the goals
 * in their persisted document and their backup, so that these hold the same values.
 */
#include "migration/testing/LegacyFolder.h"

#include <fstream>
#include <stdexcept>

namespace Client::Scripts::React::Testing {

std::string PersistPath(std::string_view storageKey) {
    return "persistStore/" + std::string(storageKey);
}

std::string BackupPath(std::string_view language, std::string_view name) {
    return "backup/" + std::string(language) + "/" + std::string(name) + ".data";
}

// The index is written without padding: "en" and 3 give data/en/main/3.theme.
std::string ThemeFilePath(std::string_view language, int themeIndex) {
    return "data/" + std::string(language) + "/main/" + std::to_string(themeIndex) + ".theme";
}

// The day goes into the name as it is, without a check of its format.
std::string DailyFilePath(std::string_view language, std::string_view day) {
    return "data/" + std::string(language) + "/daily/" + std::string(day) + ".data";
}

std::vector<LegacyFile> SampleFolder(const LegacyFolderSample& folder, LegacyForm form) {
    // A copy, because the sample is const and the title is replaced below; a title the caller set
    // on DailyLevel has no effect.
    LevelSample dailyLevel = folder.DailyLevel;
    // This title goes into the daily document and the level backup and also names the daily file,
    // so the three agree. Without a daily theme it is 2024-03-05, the local day ConversionFixture
    // starts on.
    dailyLevel.Title = folder.Daily.Theme ? folder.Daily.Theme->Key : "2024-03-05";
    // The books and bundles records reuse the main level. Writers that take only the form have
    // content that cannot be varied through the sample.
    std::vector<LegacyFile> files{
        {PersistPath("persist-app"), WritePersistApp(folder.App, form)},
        {PersistPath("persist-ads"), WritePersistAds(form)},
        {PersistPath("persist-analytics"), WritePersistAnalytics(folder.Analytics, form)},
        {PersistPath("persist-bundles"), WritePersistBundles(form)},
        {PersistPath("persist-classes"), WritePersistClasses(folder.Classes, form)},
        {PersistPath("persist-deepLink"), WritePersistDeepLink(form)},
        {PersistPath("persist-devSettings"), WritePersistDevSettings(form)},
        {PersistPath("persist-gdpr"), WritePersistGdpr(form)},
        {PersistPath("persist-goals"), WritePersistGoals(folder.Goals, form)},
        {PersistPath("persist-leaderBoard"), WritePersistLeaderBoard(folder.Leaderboard, form)},
        {PersistPath("persist-level"), WritePersistLevel(folder.Level, form)},
        {PersistPath("persist-levelBooks"), WriteLevelRecord(folder.Level, form)},
        {PersistPath("persist-levelBundles"), WriteLevelRecord(folder.Level, form)},
        {PersistPath("persist-levelDaily"), WritePersistLevelDaily(dailyLevel, form)},
        {PersistPath("persist-quiz"), WritePersistQuiz(folder.Quiz, form)},
        {PersistPath("persist-rate"), WritePersistRate(form)},
        {PersistPath("persist-settingsScreen"), WritePersistSettingsScreen(form)},
        {PersistPath("persist-themes"), WritePersistThemes(folder.Themes, form)},
        {PersistPath("persist-themesBooks"), WritePersistThemesBooks(folder.Books, form)},
        {PersistPath("persist-themesBundle"), WritePersistThemesBundle(form)},
        {PersistPath("persist-themesDaily"), WritePersistThemesDaily(folder.Daily, form)},
        {PersistPath("persist-tutorial"), WritePersistTutorial(folder.Tutorial, form)},
        {PersistPath("persist-win_screen"), WritePersistWinScreen(form)},
        {BackupPath(folder.Language, "goals"), WriteBackupGoals(folder.Goals, form)},
        {BackupPath(folder.Language, "leaderboards"),
         WriteBackupLeaderboard(folder.Leaderboard, folder.SessionDate, form)},
        {BackupPath(folder.Language, "level"), WriteLevelsBackup(folder.Level, dailyLevel, form)},
        {BackupPath(folder.Language, "themes"), WriteThemesBackup(folder.Themes, folder.Daily, form)},
        {BackupPath(folder.Language, "frenchKeyboardType"),
         WriteKeyboardTypeBackup(folder.KeyboardCode, form)},
        {DailyFilePath(folder.Language, dailyLevel.Title), WriteDailyProgress(dailyLevel, false, form)},
    };
    // Each file is named by its sample's own ThemeIndex, not its position. Two samples with the
    // same index share a path, and WriteFolder then keeps the later one.
    for (const ThemeSample& theme : folder.ThemeFiles)
        files.push_back({ThemeFilePath(folder.Language, theme.ThemeIndex), WriteThemeFile(theme, form)});
    return files;
}

void WriteFolder(const std::filesystem::path& root, const std::vector<LegacyFile>& files) {
    for (const LegacyFile& file : files) {
        // The path must be relative: joining an absolute one would discard root.
        const std::filesystem::path path = root / file.Path;
        // Folders that exist already are no error, so many files can share one; a failure to
        // create throws.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends as composed, and trunc replaces an earlier file instead of
        // leaving its tail behind.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.Text;
        // A failed open also leaves the stream in a failed state, so this one check covers it too.
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace Client::Scripts::React::Testing
