/*
 * Takes the tutorial level through prepare, play, win or lose, and dispose by supplying the
 * general gameplay machine with the tutorial's own states. Injection fetches the level's context;
 * a start then stores its arguments there and hands control to the base class. Injection therefore
 * has to come before Start, which uses the context at once.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "tutorials/states/GameLoopStateTutorial.h"
#include "tutorials/states/LoseStateTutorial.h"
#include "tutorials/states/PrepareStateTutorial.h"
#include "tutorials/states/WinStateTutorial.h"

namespace Client::GameLifecycle::Tutorials {

// The machine of the tutorial level: its context from the container, the start arguments copied into it
// before prepare, and the tutorial's five states.
class TutorialGameplayStateMachine final
    : public Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Data::StartArgs> {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayStateMachine::InjectFrom(resolver);
        _context = resolver.Resolve<Data::TutorialGameplayContext>();
    }
    void Start(Data::StartArgs startArgs) override {
        // Copied before the base start, which takes the arguments by move, so that states entered
        // during that call already find them in the context.
        _context->StartArgs = startArgs;
        AGameplayStateMachine::Start(std::move(startArgs));
    }

  protected:
    using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

    BaseState GetPrepareState() override { return NewState<PrepareStateTutorial>(); }
    BaseState GetDisposeState() override { return NewState<DisposeStateTutorial>(); }
    BaseState GetGameLoopState() override { return NewState<GameLoopStateTutorial>(); }
    BaseState GetWinState() override { return NewState<WinStateTutorial>(); }
    BaseState GetLoseState() override { return NewState<LoseStateTutorial>(); }

  private:
    std::shared_ptr<Data::TutorialGameplayContext> _context;
};

}  // namespace Client::GameLifecycle::Tutorials
