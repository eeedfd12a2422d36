#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"

namespace Client::Scripts::DataManger::Services {

// The quizzes, as far as the start-up reaches them: no quiz is cached or downloaded yet, so a quiz
// notification starts nothing. Main thread only.
class QuizDataService : public ::Client::Services::Reload::IGlobalReInitable,
                        public IAdsAnalyticsParamsGetter {
  public:
    virtual void LoadData() {}
    virtual engine::Task<> LoadCachedDataAsync() { co_return; }
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta) override { co_return; }

    // Starts and saves the quiz game of a quiz notification when quiz data exists and is relevant, and says
    // whether it did.
    virtual bool StartQuizDeeplink() { return false; }

    // Raised when a quiz is completed; none is played yet.
    engine::Event<>& OnCompletedQuiz() { return _onCompletedQuiz; }
    std::int32_t QuantityCompletedLevels() const { return 0; }

    // No quiz has been played: its first question, none completed.
    std::string AnalyticsMode() const override { return "quiz"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return 0; }
    std::int32_t AnalyticsLevel() const override { return 1; }

  private:
    engine::Event<> _onCompletedQuiz;
};

}  // namespace Client::Scripts::DataManger::Services
