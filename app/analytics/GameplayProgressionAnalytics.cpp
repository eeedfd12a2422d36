/*
 * Turns progress calls into named analytics events: each sender fills its own parameter list and
 * passes it to the inherited Send, or to SendOnce for the main content. Both word events share one
 * builder, so their common parameters cannot drift apart. The class adds no fields of its own, and
 * the once-only mark is left to the base class.
 */
#include "app/analytics/GameplayProgressionAnalytics.h"

#include <optional>

#include "gameplay/common/GameplayStartArgs.h"
#include "gametools/AnalyticsConstants.h"

namespace Client::Analytics {

namespace Constants = Scripts::Analytics::AnalyticsConstants;
using Orvanta::Analytics::EventParameters;

namespace {

// The word's parameters in their order; "result" stands before "type" when there is one.
EventParameters WordParameters(const GameLifecycle::Data::IWordProgressionAnalytics::WordEvent& word,
                               const std::optional<std::string>& result) {
    EventParameters parameters;
    parameters.Add("level", word.LevelIndexInTheme);
    // Sent as text because a 64-bit id above 2^53 loses digits wherever numbers are held as
    // doubles.
    parameters.Add("level_id", std::to_string(word.LevelId));
    parameters.Add("try", word.CountOfRestarts);
    parameters.Add("themeName", word.ThemeName);
    parameters.Add("theme_id", word.ThemeId);
    parameters.Add("answer", word.Answer);
    // Presence is tested, not content: an empty typed word still adds "result", while nullopt
    // leaves the parameter out.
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
    // The first totals win: after 120 levels and 12 themes were sent, a later call with 130 and 13
    // sends nothing.
    SendOnce(Constants::MAIN_CONTENT_COMPLETION, parameters);
}

void GameplayProgressionAnalytics::SendGameWordEnd(const WordEvent& word) {
    Send(Constants::GAME_WORD_END, WordParameters(word, std::nullopt));
}

void GameplayProgressionAnalytics::SendGameWordFailed(const WordEvent& word, const std::string& result) {
    Send(Constants::GAME_WORD_FAIL, WordParameters(word, result));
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
    Send(Constants::TODAY_CHALLENGE_SHOW, parameters);
}

void GameplayProgressionAnalytics::SendGoalCompleted(std::int32_t goalType) {
    EventParameters parameters;
    namespace pb = com::orvanta::quintavo;
    parameters.Add("type", pb::GoalType_Name(static_cast<pb::GoalType>(goalType)));
    Send(Constants::GOAL_COMPLETED, parameters);
}

void GameplayProgressionAnalytics::SendGoalsCompleted() {
    Send(Constants::GOALS_ALL_COMPLETED);
}

GameLifecycle::Data::StartArgs GameplayProgressionAnalytics::GetStartArgs(
    const Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext& context) {
    // The namespace must be spelled out: a plain GetStartArgs would find this member first and
    // call itself without end.
    return GameLifecycle::Data::GetStartArgs(context);
}

}  // namespace Client::Analytics
