#pragma once

#include <memory>

#include "gameplay/common/ACommonWinState.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The win of a daily level: continue goes back to the daily screen (animated), closes the win screen and
// disposes the level.
class DailyWinState final : public AStates::ACommonWinState {
  public:
    using ACommonWinState::ACommonWinState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void OpenNextWindow() override;

  private:
    std::shared_ptr<IMenuRouting> _menuRouting;
};

}  // namespace Client::GameLifecycle::Modes
