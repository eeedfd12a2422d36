#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "migration/testing/AppSamples.h"
#include "migration/testing/LevelSamples.h"
#include "migration/testing/ProgressSamples.h"
#include "migration/testing/ThemeSamples.h"

namespace Client::Scripts::React::Testing {

// One file of the previous edition's files folder, its path relative to that folder. Backups and content
// files are plain JSON here; the previous edition encrypted them, and its readers take both.
struct LegacyFile {
    std::string Path;
    std::string Text;
};

std::string PersistPath(std::string_view storageKey);                      // persistStore/<key>
std::string BackupPath(std::string_view language, std::string_view name);  // backup/<language>/<name>.data
std::string ThemeFilePath(std::string_view language, int themeIndex);      // data/<language>/main/<i>.theme
std::string DailyFilePath(std::string_view language,
                          std::string_view day);  // data/<language>/daily/<day>.data

// What a whole folder holds; change any part to compose another player's folder.
struct LegacyFolderSample {
    std::string Language = "en";
    AppSample App;
    AnalyticsSample Analytics;
    ClassesSample Classes;
    TutorialSample Tutorial;
    GoalsSample Goals;
    LeaderboardSample Leaderboard;
    QuizSample Quiz;
    LevelSample Level;
    LevelSample DailyLevel;
    ThemesSample Themes;
    DailySample Daily;
    BooksSample Books;
    std::vector<ThemeSample> ThemeFiles{ThemeSample{}};
    std::string KeyboardCode = "1";
    std::string SessionDate = "15-05";
};

// Every persisted document, the language's backups, its theme files and the daily file of the daily level.
std::vector<LegacyFile> SampleFolder(const LegacyFolderSample& folder, LegacyForm form);
// Writes the files below root, creating the folders.
void WriteFolder(const std::filesystem::path& root, const std::vector<LegacyFile>& files);

}  // namespace Client::Scripts::React::Testing
