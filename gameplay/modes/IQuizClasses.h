#pragma once

#include <functional>

#include "engine/event/Event.h"

namespace Client::GameLifecycle::Modes {

// What the quiz's win needs of the knowledge classes, which the classes service implements.
class IQuizClasses {
  public:
    virtual ~IQuizClasses() = default;

    virtual bool IsEnabled() const = 0;
    // Raised when the classes' progress pop-up has closed, or when it declined to open.
    virtual engine::Event<>& OnProgressPopupClosed() = 0;
    // Opens the classes' progress pop-up after a completed quiz and says whether it opened; onAction reports
    // the player's action on it.
    virtual bool OpenProgressPopupAfterQuiz(std::function<void()> onAction) = 0;
};

}  // namespace Client::GameLifecycle::Modes
