#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/event/Event.h"

namespace Client::Scripts::DataManger::Services {

// What the leaderboard needs of the themes: the completion of a theme and the current level's analytics.
class ILeaderboardThemes {
  public:
    virtual ~ILeaderboardThemes() = default;
    // Raised after the progress has recorded a completed theme.
    virtual engine::Event<>& OnCompletedTheme() = 0;
    // The current theme's name (none while no theme is loaded), id, level id and level number.
    virtual std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t>
    GetParamsForAnalytics() const = 0;
};

// The start of the next main level, which the gameplay routing above this layer does.
class IGameStarter {
  public:
    virtual ~IGameStarter() = default;
    virtual void StartGame(bool isNewGame) = 0;
};

}  // namespace Client::Scripts::DataManger::Services
