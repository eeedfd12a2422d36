#include "tools/content/ContentPaths.h"

#include <cstdio>

namespace Quintavo::Content::ContentPaths {

namespace {

template <class... Parts>
std::string Join(const Parts&... parts) {
    std::string path(Host);
    ((path += '/', path += parts), ...);
    return path;
}

}  // namespace

std::string Day(std::chrono::sys_days day) {
    std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string NextTheme(std::string_view group, std::int32_t index, std::int32_t loopIndex) {
    return Join("last-user-themegroup", group, std::to_string(index), std::to_string(loopIndex));
}

std::string Theme(std::string_view group, std::int64_t key) {
    return Join("themegroup-id", group, std::to_string(key));
}

std::string ThemeLastUpdate(std::string_view group, std::int64_t key) {
    return Join("themegroup", group, std::to_string(key), "lastupdate");
}

std::string ThemePicture(std::string_view group, std::string_view iconType, std::int64_t key) {
    return Join("themegroup-id", group, iconType, std::to_string(key));
}

std::string FactPicture(std::string_view group, std::int64_t levelKey, std::string_view factType) {
    return Join("factV2", group, std::to_string(levelKey), factType);
}

std::string LastThemeIndex(std::string_view group) {
    return Join("last-theme-index", group);
}

std::string Daily(std::string_view group, std::chrono::sys_days day) {
    return Join("dailygroup", group, Day(day));
}

std::string DailyLastUpdate(std::string_view group, std::chrono::sys_days day) {
    return Join("dailygroup", group, Day(day), "lastupdate");
}

std::string Quiz(std::string_view group, std::int32_t index) {
    return Join("quizegroup", group, std::to_string(index));
}

std::string QuizCount(std::string_view group) {
    return Join("quizegroup", group, "count");
}

std::string DailyGoals(std::string_view group) {
    return Join("dailygoalgroup", group);
}

}  // namespace Quintavo::Content::ContentPaths
