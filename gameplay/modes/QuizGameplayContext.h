#pragma once

#include <optional>

#include "gameplay/lifecycle/IGameplayContext.h"
#include "gameplay/modes/QuizStartArgs.h"
#include "model/quizzes/QuizLevelProgress.h"

namespace Client::GameLifecycle::Modes {

class QuizGameplay;

// The quiz in play: its start arguments, the run's record seen as the level's progress, and the gameplay,
// whose question in play is the analytics' level.
class QuizGameplayContext final : public Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext {
  public:
    Args::QuizStartArgs StartArgs;
    const QuizGameplay* Gameplay = nullptr;

    // "level_id", "level" (the question in play, from 1), "themeName", "theme_id" (the quiz's key).
    Orvanta::Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams
    LevelProgressionEventParams() const override;
    Orvanta::Core::GameLifecycle::Gameplay::ILevelProgressData* LevelProgressData() const override {
        return Progress();
    }
    void Reset() override;

    com::orvanta::quintavo::QuizLevelProgress& SetProgress(com::orvanta::quintavo::QuizProgressData& record) {
        return _progress.emplace(record);
    }
    com::orvanta::quintavo::QuizLevelProgress* Progress() const { return _progress ? &*_progress : nullptr; }

  private:
    mutable std::optional<com::orvanta::quintavo::QuizLevelProgress> _progress;
};

}  // namespace Client::GameLifecycle::Modes
