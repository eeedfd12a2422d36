#pragma once

#include <memory>
#include <tuple>

#include "app/loading/IFirstWindowRouting.h"
#include "screens/routing/AppRouting.h"
#include "screens/routing/GameplayRouting.h"
#include "screens/routing/MenuRouting.h"

namespace Client::Loading {

// The first window's routing over the game's routers: the menu's re-initialisation listener, the app
// routing's main menu and the gameplay routing's main game.
class RoutingFirstWindow final : public IFirstWindowRouting {
  public:
    using Interfaces = std::tuple<IFirstWindowRouting>;
    using Dependencies = std::tuple<Routing::AppRouting, Routing::MenuRouting, Routing::GameplayRouting>;

    RoutingFirstWindow(std::shared_ptr<Routing::AppRouting> appRouting,
                       std::shared_ptr<Routing::MenuRouting> menuRouting,
                       std::shared_ptr<Routing::GameplayRouting> gameplayRouting);

    void AddListenerForReinit() override { _menuRouting->AddListenerForReinit(); }
    void OpenMainMenu() override { _appRouting->OpenMainMenu(); }
    bool StartGame(bool isNewGame, std::optional<std::string> openFrom) override {
        return _gameplayRouting->StartGame(isNewGame, std::move(openFrom));
    }

  private:
    std::shared_ptr<Routing::AppRouting> _appRouting;
    std::shared_ptr<Routing::MenuRouting> _menuRouting;
    std::shared_ptr<Routing::GameplayRouting> _gameplayRouting;
};

}  // namespace Client::Loading
