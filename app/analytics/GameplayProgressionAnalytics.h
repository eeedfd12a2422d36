#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "DailyGoals.pb.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/lifecycle/IGameplayContext.h"
#include "gameplay/modes/ModesServices.h"
#include "gametools/ADefaultAnalyticsService.h"
#include "services/themes/IGameplayProgressionAnalytics.h"

namespace Client::Analytics {

// The player's progress through the game's content, reported to Firebase with the default parameters: the
// words of a level, solved or failed, the daily goals, the challenge of the day shown after a level, and the
// completion of the main content.
class GameplayProgressionAnalytics final
    : public Scripts::Analytics::Services::ADefaultAnalyticsService,
      public Scripts::DataManger::Services::IGameplayProgressionAnalytics,
      public GameLifecycle::Data::IWordProgressionAnalytics,
      public GameLifecycle::Modes::ITodayChallengeAnalytics {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IGameplayProgressionAnalytics,
                                  GameLifecycle::Data::IWordProgressionAnalytics,
                                  GameLifecycle::Modes::ITodayChallengeAnalytics>;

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
    // "goal_completed" with "type", the goal's name ("basic_levels", "hints_used", ...).
    void SendGoalCompleted(com::orvanta::quintavo::GoalType type);
    // "goals_all_completed", without parameters.
    void SendGoalsCompleted();

    // The start arguments of a theme or daily context; an empty record (zeros, no texts) for any other.
    static GameLifecycle::Data::StartArgs GetStartArgs(
        const Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext& context);
};

}  // namespace Client::Analytics
