/*
 * Forwards a daily level's return to the daily screen to the menu routing, with both flags
 * unchanged.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/gameplay/WeakRoute.h"
#include "gameplay/modes/ModesServices.h"
#include "screens/routing/MenuRouting.h"

namespace Client::Gameplay {

// The menus' route a daily level leaves by, taken by the menu routing.
class GameplayMenuRouting final : public GameLifecycle::Modes::IMenuRouting {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::IMenuRouting>;
    using Dependencies = std::tuple<Routing::MenuRouting>;

    // The name only serves the error text: once the router has gone, OpenDaily throws with "The
    // menu routing is gone."
    explicit GameplayMenuRouting(const std::shared_ptr<Routing::MenuRouting>& menuRouting)
        : _menuRouting(menuRouting, "menu routing") {}

    void OpenDaily(bool needToAnimate, bool isBackFromDailyGameplay) override {
        (*_menuRouting).OpenDaily(needToAnimate, isBackFromDailyGameplay);
    }

  private:
    WeakRoute<Routing::MenuRouting> _menuRouting;
};

}  // namespace Client::Gameplay
