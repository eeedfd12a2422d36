/*
 * Builds the path of each content document below the Host folder. Most paths fill in templates
 * owned by the game's own providers, so a changed template changes the path here as well; picture
 * paths are joined from their parts. Dates go through Day, which keeps their spelling the same in
 * daily paths and in daily documents.
 */
#include "tools/content/ContentPaths.h"

#include <cstdio>

#include "engine/text/Format.h"
#include "services/providers/LastUpdateChecker.h"
#include "services/providers/LevelsDataProvider.h"

namespace Quintavo::Content::ContentPaths {

namespace {

using Client::DataManger::AppDataProvider::LastUpdateChecker;
using Client::DataManger::AppDataProvider::LevelsDataProvider;

// The game's own template filled in, behind the host folder.
template <class... Parts>
std::string Fill(const char* gameTemplate, const Parts&... parts) {
    // Arguments are passed in the order given, so each caller must follow the order of its
    // template's placeholders.
    return std::string(Host) + "/" + engine::Format(gameTemplate, parts...);
}

// Picture paths, which the game's assets provider builds.
template <class... Parts>
std::string Join(const Parts&... parts) {
    // Puts a slash before each part, so "factV2", "g", "5" and "x" give Host followed by
    // "/factV2/g/5/x". Numbers must be turned into text first, since appending an integer to a
    // string adds a single character.
    std::string path(Host);
    ((path += '/', path += parts), ...);
    return path;
}

}  // namespace

std::string Day(std::chrono::sys_days day) {
    std::chrono::year_month_day date(day);
    // Zero padding gives ten characters, such as "2026-01-05", which fit with the closing null.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string NextTheme(std::string_view group, std::int32_t index, std::int32_t loopIndex) {
    return Fill(LevelsDataProvider::SERVER_THEME_TEMPLATE, group, index, loopIndex);
}

std::string Theme(std::string_view group, std::int64_t key) {
    return Fill(LevelsDataProvider::SERVER_UNIQUE_THEME_TEMPLATE, group, key);
}

std::string ThemeLastUpdate(std::string_view group, std::int64_t key) {
    return Fill(LastUpdateChecker::THEME_LAST_UPDATE_TEMPLATE, group, key);
}

// The icon type comes before the key here, whereas FactPicture puts the key before the type.
std::string ThemePicture(std::string_view group, std::string_view iconType, std::int64_t key) {
    return Join("themegroup-id", group, iconType, std::to_string(key));
}

std::string FactPicture(std::string_view group, std::int64_t levelKey, std::string_view factType) {
    return Join("factV2", group, std::to_string(levelKey), factType);
}

std::string LastThemeIndex(std::string_view group) {
    return Fill(LevelsDataProvider::SERVER_LAST_THEME_INDEX_TEMPLATE, group);
}

std::string Daily(std::string_view group, std::chrono::sys_days day) {
    return Fill(LevelsDataProvider::SERVER_DAILY_TEMPLATE, group, Day(day));
}

std::string DailyLastUpdate(std::string_view group, std::chrono::sys_days day) {
    return Fill(LastUpdateChecker::DAILY_LAST_UPDATE_TEMPLATE, group, Day(day));
}

std::string Quiz(std::string_view group, std::int32_t index) {
    return Fill(LevelsDataProvider::SERVER_QUIZ_TEMPLATE, group, index);
}

std::string QuizCount(std::string_view group) {
    return Fill(LevelsDataProvider::SERVER_QUIZ_COUNT_TEMPLATE, group);
}

std::string DailyGoals(std::string_view group) {
    return Fill(LevelsDataProvider::SERVER_DAILY_GOALS_TEMPLATE, group);
}

}  // namespace Quintavo::Content::ContentPaths
