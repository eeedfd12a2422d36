#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// The start of the quiz game, as the routing above the services offers it.
class IQuizGameRouting {
  public:
    virtual ~IQuizGameRouting() = default;
    // Starts the quiz of the given number; whether its machine took it.
    virtual bool StartQuizGame(std::int32_t quizNumber, bool isNewGame) = 0;
};

}  // namespace Client::Scripts::DataManger::Services
