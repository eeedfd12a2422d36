#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// The quiz reminder among the game's local notifications.
class IQuizNotifications {
  public:
    virtual ~IQuizNotifications() = default;
    // Schedules the reminder of the day's quiz, in place of a pending one.
    virtual void CreateQuizNotification(std::int32_t quizIndex) = 0;
    virtual void CancelQuizNotification() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
