#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "ui/windows/BaseWindow.h"

namespace Client::GameLifecycle::Modes {

// The quiz screen as the quiz gameplay and its states drive it; the screens implement it. It holds no quiz
// rules: it shows what it is told and turns taps into its events.
class IQuizWindow {
  public:
    virtual ~IQuizWindow() = default;

    virtual Orvanta::UI::BaseWindow& Window() = 0;

    // Prepares the screen for a quiz of `total` questions.
    virtual void Initialize(std::int32_t total) = 0;
    // The booster's badge: the count, or "Ad" for 0.
    virtual void SetCountBoost(std::int32_t count) = 0;
    // The badge that marks a free hint as available.
    virtual void SetFreeHintBadge(bool available) = 0;
    virtual engine::Task<> SetNewQuestionAsync(std::string question, std::vector<std::string> answers) = 0;
    // A question saved in the middle of play; chosenIndex -1 for none, wrongAnswers the removed answers.
    virtual engine::Task<> RestoreQuestionAsync(std::string question, std::vector<std::string> answers,
                                                std::int32_t questionIndex, std::int32_t chosenIndex,
                                                std::vector<std::int32_t> wrongAnswers) = 0;
    // The progress row fills up to the question.
    virtual engine::Task<> SetProgressAsync(std::int32_t questionIndex) = 0;
    virtual void ApplyBoost(const std::vector<std::int32_t>& indexes) = 0;
    // Shows whether the chosen answer is right, then offers the next-question button.
    virtual engine::Task<> RevealCorrectAnswer(std::int32_t correctIndex) = 0;
    virtual void SetTextContinueButton(const std::string& text) = 0;
    // All touch input of the window.
    virtual void SetInteractive(bool interactive) = 0;
    // The window's own interactable flag.
    virtual void SetInteractable(bool interactable) = 0;

    virtual engine::Event<std::int32_t>& OnAnswerSelected() = 0;
    virtual engine::Event<>& OnAnswerConfirm() = 0;
    virtual engine::Event<>& OnNextQuestionClick() = 0;
    virtual engine::Event<>& OnBoostClick() = 0;
    virtual engine::Event<bool>& OnPlayCarrentSound() = 0;
    virtual engine::Event<>& OnSettingsClick() = 0;
    virtual engine::Event<>& OnExitClick() = 0;
    virtual engine::Event<>& OnSystemBackButtonClick() = 0;
};

// The quiz's screens, taken from the window manager (made when needed); the screens implement it.
class IQuizScreens {
  public:
    virtual ~IQuizScreens() = default;

    // The quiz screen; null when the game has none.
    virtual IQuizWindow* GetQuizWindow() = 0;
    // Opens the confirmation before leaving a running level.
    virtual void OpenExitConfirmation(std::function<void()> onExit, std::function<void()> onCancel) = 0;
};

}  // namespace Client::GameLifecycle::Modes
