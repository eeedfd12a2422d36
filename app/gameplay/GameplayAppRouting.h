/*
 * Forwards a level's two exits, to the main menu and to the daily competition, to the app routing.
 * The router is held weakly and looked up anew on each call, so an exit taken after it has gone
 * throws InvalidOperationError instead of reaching a dead object.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/gameplay/WeakRoute.h"
#include "gameplay/common/IAppRouting.h"
#include "screens/routing/AppRouting.h"

namespace Client::Gameplay {

// The app's routes a level leaves by, taken by the app routing.
class GameplayAppRouting final : public GameLifecycle::Data::IAppRouting {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::IAppRouting>;
    using Dependencies = std::tuple<Routing::AppRouting>;

    explicit GameplayAppRouting(const std::shared_ptr<Routing::AppRouting>& appRouting)
        : _appRouting(appRouting, "app routing") {}

    void OpenMainMenu() override { (*_appRouting).OpenMainMenu(); }
    void OpenDailyCompetition(const GameLifecycle::Data::StartArgs& startArgs) override {
        (*_appRouting).OpenDailyCompetition(startArgs);
    }

  private:
    WeakRoute<Routing::AppRouting> _appRouting;
};

}  // namespace Client::Gameplay
