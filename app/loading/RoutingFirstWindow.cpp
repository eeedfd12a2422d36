/*
 * Stores the three routers that the header's overrides forward to.
 */
#include "app/loading/RoutingFirstWindow.h"

#include <utility>

namespace Client::Loading {

// Moves the pointers into the members and calls no router, so construction alone opens no window
// and adds no listener.
RoutingFirstWindow::RoutingFirstWindow(std::shared_ptr<Routing::AppRouting> appRouting,
                                       std::shared_ptr<Routing::MenuRouting> menuRouting,
                                       std::shared_ptr<Routing::GameplayRouting> gameplayRouting)
    : _appRouting(std::move(appRouting)),
      _menuRouting(std::move(menuRouting)),
      _gameplayRouting(std::move(gameplayRouting)) {}

}  // namespace Client::Loading
