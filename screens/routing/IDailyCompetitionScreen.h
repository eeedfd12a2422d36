#pragma once

#include <functional>
#include <optional>

#include "gameplay/common/StartArgs.h"

namespace Client::Routing {

// The daily-competition screen as the app routing reaches it; the daily-competition service implements it.
class IDailyCompetitionScreen {
  public:
    virtual ~IDailyCompetitionScreen() = default;
    // The action that leads from the screen back to the main menu.
    virtual void SetOpenMainMenu(std::function<void()> openMainMenu) = 0;
    virtual void OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                            bool isAnimationRequired) = 0;
};

}  // namespace Client::Routing
