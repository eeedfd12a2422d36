#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// The progression analytics the themes service reports to; the game's analytics layer implements it.
class IGameplayProgressionAnalytics {
  public:
    virtual ~IGameplayProgressionAnalytics() = default;
    // The main content is completed: the player has reached the looped themes ("main_content_completion",
    // sent once).
    virtual void SendMainContentCompleted(std::int32_t levelCount, std::int32_t themeCount) = 0;
};

}  // namespace Client::Scripts::DataManger::Services
