#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "Quizzes.pb.h"
#include "engine/tasks/Task.h"

namespace Client::GameLifecycle::Modes {

// What the quiz gameplay and its states need of the quiz data service: the day's quiz, the run through it
// and the steps of that run, each of which saves the player's progress.
class IQuizDataService {
  public:
    using QuizData = com::orvanta::quintavo::QuizData;
    using QuizQuestion = com::orvanta::quintavo::QuizQuestion;
    using QuizProgressData = com::orvanta::quintavo::QuizProgressData;

    virtual ~IQuizDataService() = default;

    // The day's quiz; null while there is none.
    virtual const QuizData* CurrentQuiz() const = 0;
    // The run through the current quiz; null before the data is loaded.
    virtual QuizProgressData* ProgressRecord() = 0;
    // The run was made afresh by a restart (not saved with it).
    virtual bool IsRestart() const = 0;
    // The quizzes the player has completed.
    virtual std::int32_t QuantityCompletedLevels() const = 0;

    // The quiz's questions by Prior, lowest first.
    virtual std::vector<QuizQuestion> GetQuestions() const = 0;
    virtual std::int32_t GetAmountQuestions() const = 0;
    // The right answer of the question in play (TargetQuestions): its index, -1 without one, and its text.
    virtual std::int32_t GetRightAnswerIndex() = 0;
    virtual std::string GetRightAnswer() = 0;

    virtual void ChooseAnswer(std::int32_t index) = 0;
    virtual void UsedBooster(const std::vector<std::int32_t>& wrongAnswers) = 0;
    virtual void ShowMistakePopup() = 0;
    virtual void ContinueProgress(std::int32_t wrongAnswer) = 0;
    virtual void AnswerRightQuestion() = 0;
    virtual void ResetProgress(com::orvanta::quintavo::RestartQuizReason reason) = 0;
    virtual void CompletedQuiz() = 0;
    virtual engine::Task<> SetCurrentLevelWasStartedAndSaveAsync() = 0;
    // Saves the player's progress with the run as it stands, without waiting.
    virtual void SaveProgress() = 0;
};

}  // namespace Client::GameLifecycle::Modes
