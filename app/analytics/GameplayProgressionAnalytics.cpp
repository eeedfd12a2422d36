#include "app/analytics/GameplayProgressionAnalytics.h"

#include <optional>

#include "DailyGoals.pb.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

namespace {

// The word's parameters in their order; "result" stands before "type" when there is one.
EventParameters WordParameters(const GameLifecycle::Data::IWordProgressionAnalytics::WordEvent& word,
                               const std::optional<std::string>& result) {
    EventParameters parameters;
    parameters.Add("level", word.LevelIndexInTheme);
    parameters.Add("level_id", std::to_string(word.LevelId));
    parameters.Add("try", word.CountOfRestarts);
    parameters.Add("themeName", word.ThemeName);
    parameters.Add("theme_id", word.ThemeId);
    parameters.Add("answer", word.Answer);
    if (result)
        parameters.Add("result", *result);
    parameters.Add("type", word.Type);
    return parameters;
}

}  // namespace

void GameplayProgressionAnalytics::SendMainContentCompleted(std::int32_t levelCount,
                                                            std::int32_t themeCount) {
    EventParameters parameters;
    parameters.Add("level_count", levelCount);
    parameters.Add("theme_count", themeCount);
    AnalyticsManager::LogOnce(MAIN_CONTENT_COMPLETION_EVENT, MAIN_CONTENT_COMPLETION_EVENT, parameters,
                              AnalyticPlatforms::Firebase);
}

void GameplayProgressionAnalytics::SendGameWordEnd(const WordEvent& word) {
    AnalyticsManager::LogEvent(GAME_WORD_END_EVENT, WordParameters(word, std::nullopt),
                               AnalyticPlatforms::Firebase);
}

void GameplayProgressionAnalytics::SendGameWordFailed(const WordEvent& word, const std::string& result) {
    AnalyticsManager::LogEvent(GAME_WORD_FAIL_EVENT, WordParameters(word, result),
                               AnalyticPlatforms::Firebase);
}

void GameplayProgressionAnalytics::SendTodayChallengeShow(const std::string& themeName,
                                                          const std::string& themeId, std::int64_t levelId,
                                                          std::int32_t level, std::int32_t levelTotalMode) {
    EventParameters parameters;
    parameters.Add("themeName", themeName);
    parameters.Add("theme_id", themeId);
    parameters.Add("level_id", std::to_string(levelId));
    parameters.Add("level", level);
    parameters.Add("level_total_mode", levelTotalMode);
    AnalyticsManager::LogEvent(TODAY_CHALLENGE_SHOW_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void GameplayProgressionAnalytics::SendGoalCompleted(std::int32_t goalType) {
    EventParameters parameters;
    parameters.Add("type", com::orvanta::quintavo::GoalType_Name(goalType));
    AnalyticsManager::LogEvent(GOAL_COMPLETED_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void GameplayProgressionAnalytics::SendGoalsCompleted() {
    AnalyticsManager::LogEvent(GOALS_ALL_COMPLETED_EVENT, EventParameters(), AnalyticPlatforms::Firebase);
}

}  // namespace Client::Analytics
