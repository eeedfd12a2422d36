#pragma once

#include <string>
#include <string_view>

#include "model/SystemLanguageOrvanta.h"

namespace Client::Tools {

// The content group keys of a language, read from the remote configuration (its current values, so the
// fetched ones once a fetch is active). Each reads a text key made of a prefix and the upper-case language
// code; RemoteConfigManager's errors (not initialised, key not registered) reach the caller.
class RemoteConfigHelper {
  public:
    static constexpr const char* THEMES_SUBURL_KEY = "themesSuburl";
    static constexpr const char* DAILY_GOALS_GROUP_KEY = "dailyGoalsGroup";
    static constexpr const char* DAILY_GROUP_KEY = "dailyGroup";
    static constexpr const char* QUIZ_GROUP_KEY = "quizGroup";

    // The text between the first and the last "/" of "themesSuburl<CODE>" ("themes/group_a/" gives
    // "group_a"). A value with fewer than two "/" is logged as an exception and gives the empty text.
    static std::string GetThemesGroupKey(Orvanta::Localizations::SystemLanguageOrvanta language);
    static std::string GetDailyGoalsGroupKey(std::string_view languageCode);
    static std::string GetDailyGroupKey(std::string_view languageCode);
    static std::string GetQuizGroupKey(std::string_view languageCode);
};

}  // namespace Client::Tools
