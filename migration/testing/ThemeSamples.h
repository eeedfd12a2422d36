#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "migration/testing/DocumentWriter.h"

namespace Client::Scripts::React::Testing {

struct ClueSample {
    std::string Word;
    std::string Question;
    std::optional<std::string> Mask;
};

// A level of a theme's content.
struct ThemeLevelSample {
    std::int64_t Key = 0;
    std::int32_t Prior = 0;
    std::string Phrase;
    std::string Solution;
    std::vector<ClueSample> Words;
    std::optional<std::int64_t> LastUpdate;
    std::optional<bool> HasFactImg;
};

// A theme with its levels, stored out of their order of priority.
struct ThemeSample {
    std::int64_t Key = 1001;
    std::int32_t Prior = 1;
    std::string Name = "Sky";
    std::string Lang = "en";
    std::int32_t ThemeIndex = 0;
    std::int64_t LastUpdate = 1690000000000;
    std::optional<std::string> LargeIcon = "1001_large.png";
    std::vector<ThemeLevelSample> Levels{
        {2,
         2,
         "UP HIGH",
         "UP HIGH",
         {{"UP", "Not down", "U_"}, {"HIGH", "Tall", std::nullopt}},
         1690000000002,
         false},
        {1, 1, "SUN UP", "SUN UP", {{"SUN", "It shines by day", std::nullopt}}, std::nullopt, std::nullopt},
        {3, 2, "RAIN", "RAIN", {{"RAIN", "Falls from clouds", std::nullopt}}, 1690000000003, true},
    };
};

// Twelve languages of themes, as the benchmark's large documents hold them.
std::vector<ThemeSample> ManyThemes(int languages, int themesPerLanguage, int levelsPerTheme);

// The legacy theme record (ThemeData) of the documents and backups.
Json ThemeJson(const ThemeSample& theme, LegacyForm form);
// A theme content file ("data/<language>/main/<index>.theme", before encryption).
std::string WriteThemeFile(const ThemeSample& theme, LegacyForm form);

struct MappingSample {
    std::int32_t ExpectedIndex = 0;
    std::int32_t LoopedIndex = 0;
    std::int32_t ThemeIndex = 0;
};

// The main-theme state ("persist-themes").
struct ThemesSample {
    std::optional<ThemeSample> Theme = ThemeSample{};
    std::int32_t ThemeIndex = 3;
    std::int32_t ExpectedIndex = 4;
    std::optional<std::int32_t> LoopedIndex = 2;  // absent reads -1
    std::optional<std::string> NextTheme = "1002";
    std::string TodayDate = "05-03";
    std::vector<ThemeSample> TodayThemes{ThemeSample{}};
    std::int32_t TodayCompletedThemesCount = 1;
    std::optional<std::int32_t> ActiveTodayThemeIndex;
    bool IsThemesLoading = false;
    std::int32_t ModeLevels = 57;
    std::int32_t ModeWords = 230;
    bool IsNewGame = false;
    std::vector<MappingSample> Mapping{{4, 2, 0}, {5, 3, 1}};
};

std::string WritePersistThemes(const ThemesSample& themes, LegacyForm form);
// The same state as the typed record (ReactThemes) of the themes backup.
Json ReactThemesJson(const ThemesSample& themes, LegacyForm form);

// The current daily puzzle.
struct DailyThemeSample {
    std::string Key = "2024-03-05";
    std::string Name = "Tuesday";
    std::int64_t LastUpdate = 1709600000000;
    std::string Lang = "en";
    std::vector<ThemeLevelSample> Levels{
        {7, 1, "DAY ONE", "DAY ONE", {{"DAY", "Not night", std::nullopt}}, 1709600000001, false}};
};

// The daily state ("persist-themesDaily").
struct DailySample {
    std::optional<DailyThemeSample> Theme = DailyThemeSample{};
    std::optional<std::int64_t> ThemeDate = 1709596800000;
    bool Unlocked = true;
    bool IsNewGame = false;
    std::vector<std::pair<std::string, std::int32_t>> DaysProgress{{"2024-03-01", 7}, {"2024-03-04", 5}};
    std::vector<std::pair<std::string, std::int32_t>> MonthLevels{{"2024-03", 9}};
    std::vector<std::pair<std::string, std::vector<bool>>> MonthTrophies{{"2024-02", {true, false, true}}};
    bool AnimLevelFinish = true;
    std::optional<std::pair<std::int64_t, std::int32_t>> AnimDayFinish{{1709600000, 500}};
    std::int32_t ModeLevels = 31;
    std::int32_t ModeWords = 120;
    bool ShowDailyBanner = true;
    bool WelcomePopupShown = true;
    bool BannerAnimation = false;
    bool BannerAnimationShown = true;
};

// Every day of a year from a first day, each with a state from 4 to 7.
std::vector<std::pair<std::string, std::int32_t>> YearOfDays(int year);

std::string WritePersistThemesDaily(const DailySample& daily, LegacyForm form);
// The same state as the typed record (ReactThemesDaily) of the themes backup.
Json ReactThemesDailyJson(const DailySample& daily, LegacyForm form);

// The themes backup ("backup/<language>/themes.data"); the daily state only when given.
std::string WriteThemesBackup(const ThemesSample& themes, const std::optional<DailySample>& daily,
                              LegacyForm form);

// The books and bundles documents, which no conversion reads: a book in play with its progress, and the
// bundles with their progress by key.
struct BooksSample {
    std::int64_t BookKey = 17;
    std::string BookName = "Myths";
    std::int32_t LevelsCount = 12;
    std::optional<std::int64_t> ThemeId = 17;
    std::vector<std::pair<std::int64_t, std::string>> Progress{{17, "Inprogress"}, {18, "Locked"}};
    std::int32_t ModeLevels = 6;
};
std::string WritePersistThemesBooks(const BooksSample& books, LegacyForm form);
std::string WritePersistThemesBundle(LegacyForm form);  // bundle 42, 3 levels, 1 completed
std::string WritePersistBundles(LegacyForm form);       // one bundle 42 (and a null item), progress for 42

}  // namespace Client::Scripts::React::Testing
