#pragma once

#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::Tutorials {

// The tutorial level cannot be lost: this state shows nothing.
class LoseStateTutorial final : public Orvanta::Core::GameLifecycle::Gameplay::States::ALoseState<
                                    Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs&) override {}
};

// The ordinary end of a level: the gameplay, then the context, reset.
class DisposeStateTutorial final : public Orvanta::Core::GameLifecycle::Gameplay::States::ADisposeState<
                                       Orvanta::Core::GameLifecycle::Gameplay::States::DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

}  // namespace Client::GameLifecycle::Tutorials
