#pragma once

#include <filesystem>
#include <string>

#include "tools/content/ContentSources.h"

namespace Quintavo::Content {

// Reads the content sources below a folder (the layout is in docs/content-format.md). File names in errors
// and places are the folder's display name joined with the file's relative path ("content/en/daily.txt").
// Throws ContentFailure at the first statement that does not parse, naming its file, line and what was
// expected. Board rules are the validator's, not the parser's.
class ContentParser {
  public:
    static ContentSources Parse(const std::filesystem::path& folder, const std::string& displayName);

    // The single files, for tests and for the whole-folder parse.
    static ThemeSource ParseTheme(const std::filesystem::path& file, const std::string& displayName);
    static DailySource ParseDaily(const std::filesystem::path& file, const std::string& displayName);
    static std::vector<QuizSource> ParseQuizzes(const std::filesystem::path& file, const std::string& displayName);
    static void ParseGoals(const std::filesystem::path& file, const std::string& displayName, ContentSources& into);
};

}  // namespace Quintavo::Content
