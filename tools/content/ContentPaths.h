#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quintavo::Content {

// Where documents lie in the content servers' tree, relative to a host, made from the game's own path
// templates (its levels and last-update providers) so that what is written is what the game asks for.
namespace ContentPaths {

inline constexpr std::string_view Host = "db";
// The stand-in of the cross-promotion service, beside the hosts (see CrossPromoSamples).
inline constexpr std::string_view CrossPromoApi = "api";
// The host list, at the top of the tree.
inline constexpr std::string_view ServersList = "servers.json";
// A document whose path is also a folder (a day's puzzle beside the day's stamp) lies in that folder under
// this name, the folder document a static web server answers for the folder's address.
inline constexpr std::string_view FolderDocument = "index.html";

std::string Day(std::chrono::sys_days day);  // "yyyy-MM-dd"

std::string NextTheme(std::string_view group, std::int32_t index, std::int32_t loopIndex);
std::string Theme(std::string_view group, std::int64_t key);
std::string ThemeLastUpdate(std::string_view group, std::int64_t key);
std::string ThemePicture(std::string_view group, std::string_view iconType, std::int64_t key);
std::string FactPicture(std::string_view group, std::int64_t levelKey, std::string_view factType);
std::string LastThemeIndex(std::string_view group);
std::string Daily(std::string_view group, std::chrono::sys_days day);
std::string DailyLastUpdate(std::string_view group, std::chrono::sys_days day);
std::string Quiz(std::string_view group, std::int32_t index);
std::string QuizCount(std::string_view group);
std::string DailyGoals(std::string_view group);

}  // namespace ContentPaths

}  // namespace Quintavo::Content
