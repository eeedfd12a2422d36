#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/modes/ModesServices.h"
#include "services/dailygoals/IDailyGoalsAnalytics.h"
#include "services/themes/IGameplayProgressionAnalytics.h"

namespace Client::Analytics {

// The player's progress through the game's content, reported to Firebase with the default parameters: the
// words of a level, solved or failed, the challenge of the day shown after a level, and the completion of the
// main content, the daily goals reached.
class GameplayProgressionAnalytics final
    : public Scripts::DataManger::Services::IGameplayProgressionAnalytics,
      public GameLifecycle::Data::IWordProgressionAnalytics,
      public GameLifecycle::Modes::ITodayChallengeAnalytics,
      public Scripts::DataManger::Services::IDailyGoalsAnalytics {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IGameplayProgressionAnalytics,
                                  GameLifecycle::Data::IWordProgressionAnalytics,
                                  GameLifecycle::Modes::ITodayChallengeAnalytics,
                                  Scripts::DataManger::Services::IDailyGoalsAnalytics>;

    static constexpr const char* MAIN_CONTENT_COMPLETION_EVENT = "main_content_completion";
    static constexpr const char* GAME_WORD_END_EVENT = "game_word_end";
    static constexpr const char* GAME_WORD_FAIL_EVENT = "game_word_fail";
    static constexpr const char* TODAY_CHALLENGE_SHOW_EVENT = "today_challenge_show";
    static constexpr const char* GOAL_COMPLETED_EVENT = "goal_completed";
    static constexpr const char* GOALS_ALL_COMPLETED_EVENT = "goals_all_completed";

    // "main_content_completion" with "level_count" and "theme_count", at most once per installation (the
    // event's name is also its preference key).
    void SendMainContentCompleted(std::int32_t levelCount, std::int32_t themeCount) override;
    // "game_word_end": "level", "level_id" (as text), "try", "themeName", "theme_id", "answer", "type".
    void SendGameWordEnd(const WordEvent& word) override;
    // "game_word_fail": the same, with "result" (the word as typed) before "type".
    void SendGameWordFailed(const WordEvent& word, const std::string& result) override;
    // "today_challenge_show": "themeName", "theme_id", "level_id" (as text), "level", "level_total_mode".
    void SendTodayChallengeShow(const std::string& themeName, const std::string& themeId,
                                std::int64_t levelId, std::int32_t level,
                                std::int32_t levelTotalMode) override;
    // "goal_completed" with "type", the goal type's name; "goals_all_completed" without parameters.
    void SendGoalCompleted(std::int32_t goalType) override;
    void SendGoalsCompleted() override;
};

}  // namespace Client::Analytics
