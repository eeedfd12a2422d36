#pragma once

#include <functional>
#include <optional>

#include "gameplay/common/StartArgs.h"

namespace Client::Managers {

// The challenge-of-the-day screen as the routing reaches it; the game's root registers the service behind it.
class IDailyCompetitionService {
  public:
    virtual ~IDailyCompetitionService() = default;
    // What leads from the screen back to the main menu.
    virtual void SetOpenMenuCallback(std::function<void()> openMenu) = 0;
    // Opens the screen; given arguments (those of the level just won) replace the kept ones.
    virtual void OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                            bool isAnimationRequired) = 0;
};

}  // namespace Client::Managers
