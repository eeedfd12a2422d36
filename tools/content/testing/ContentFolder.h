#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/testing/TempFolder.h"

namespace Quintavo::Content::testing {

// A small, valid content folder for tests: English only, one main theme of two levels and one looped
// theme, a daily pool with the rotation rule, one quiz, the goals and a host list. Tests overwrite files
// with Write to make it bad.
class ContentFolder {
  public:
    ContentFolder();

    const std::filesystem::path& Path() const { return _folder.Path(); }
    void Write(const std::string& relativePath, std::string_view text) const;

    // The first main theme's file, key 7001 with levels 700101 ("Bright fire" from FIRE, BRIGHT) and 700102.
    static constexpr const char* ThemeFile = "en/themes/01-hearth.txt";
    static constexpr const char* ThemeGroup = "EN_Test";
    static constexpr const char* DailyGroup = "dailyTest";
    static constexpr const char* QuizGroup = "quizTest";
    static constexpr const char* GoalsGroup = "goalsTest";

  private:
    engine::io::testing::TempFolder _folder;
};

}  // namespace Quintavo::Content::testing
