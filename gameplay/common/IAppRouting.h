#pragma once

#include "gameplay/common/StartArgs.h"

namespace Client::GameLifecycle::Data {

// The app's routes a level leaves by, which the screens' routing implements.
class IAppRouting {
  public:
    virtual ~IAppRouting() = default;

    // Shows the main menu in place of the current screen.
    virtual void OpenMainMenu() = 0;
    // Opens the challenge-of-the-day screen (the themes to play next) for the level just finished.
    virtual void OpenDailyCompetition(const StartArgs& startArgs) = 0;
};

}  // namespace Client::GameLifecycle::Data
