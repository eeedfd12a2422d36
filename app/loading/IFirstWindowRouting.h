#pragma once

#include <optional>
#include <string>

namespace Client::Loading {

// What the start of the game asks of the routing to open the first window.
class IFirstWindowRouting {
  public:
    virtual ~IFirstWindowRouting() = default;
    // The menu opens again on every re-initialisation of the application.
    virtual void AddListenerForReinit() = 0;
    virtual void OpenMainMenu() = 0;
    // Starts the main game; false when it could not start.
    virtual bool StartGame(bool isNewGame, std::optional<std::string> openFrom) = 0;
};

}  // namespace Client::Loading
