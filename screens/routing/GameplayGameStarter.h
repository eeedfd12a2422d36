#pragma once

#include <memory>
#include <tuple>

#include "screens/routing/GameplayRouting.h"
#include "services/leaderboard/LeaderboardServices.h"

namespace Client::Routing {

// Starts the next main level for the services below the screens, through the gameplay routing.
class GameplayGameStarter final : public Scripts::DataManger::Services::IGameStarter {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IGameStarter>;
    using Dependencies = std::tuple<GameplayRouting>;

    explicit GameplayGameStarter(std::shared_ptr<GameplayRouting> routing) : _routing(std::move(routing)) {}

    void StartGame(bool isNewGame) override { _routing->StartGame(isNewGame, std::nullopt); }

  private:
    std::shared_ptr<GameplayRouting> _routing;
};

}  // namespace Client::Routing
