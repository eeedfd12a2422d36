#pragma once

#include <memory>

#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::Modes {

// The theme levels never lose: this state is never entered and shows nothing.
class LoseState final : public Orvanta::Core::GameLifecycle::Gameplay::States::ALoseState<
                            Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs&) override {}
};

class DisposeState final : public Orvanta::Core::GameLifecycle::Gameplay::States::ADisposeState<
                               Orvanta::Core::GameLifecycle::Gameplay::States::DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

// The machine of the theme levels. Start copies the arguments into the main context first.
class MainGameplayStateMachine final
    : public Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Data::StartArgs> {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Start(Data::StartArgs startArgs) override;

  protected:
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetPrepareState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetDisposeState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetGameLoopState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetWinState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetLoseState() override;

  private:
    std::shared_ptr<Data::MainGameplayContext> Context;
};

}  // namespace Client::GameLifecycle::Modes
