#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/ContentSources.h"

namespace Quintavo::Content {

// The plain JSON text of each content document, written through the game's own server-response records so
// that what the compiler writes is what the game's loaders read.
std::string ThemeDocument(const ThemeSource& theme, const std::string& languageCode);
std::string DailyDocument(const DailySource& daily, std::chrono::sys_days day,
                          const std::vector<const LevelSource*>& levels, const std::string& languageCode);
std::string QuizDocument(const QuizSource& quiz, std::int32_t index);
std::string QuizCountDocument(std::int32_t count);

}  // namespace Quintavo::Content
