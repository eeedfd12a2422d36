/*
 * Supplies the theme level's own prepare, play and win states to the common gameplay machine, next
 * to the shared dispose and lose states. The start arguments also go into the context, where the
 * states can read and complete them.
 */
#include "gameplay/modes/MainGameplayStateMachine.h"

#include "gameplay/modes/GameLoopState.h"
#include "gameplay/modes/PrepareState.h"
#include "gameplay/modes/WinState.h"

namespace Client::GameLifecycle::Modes {

using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

void MainGameplayStateMachine::InjectFrom(engine::di::IObjectResolver& resolver) {
    AGameplayStateMachine::InjectFrom(resolver);
    Context = resolver.Resolve<Data::MainGameplayContext>();
}

void MainGameplayStateMachine::Start(Data::StartArgs startArgs) {
    // Copied before the move below, which may leave startArgs empty.
    Context->StartArgs = startArgs;
    AGameplayStateMachine::Start(std::move(startArgs));
}

BaseState MainGameplayStateMachine::GetPrepareState() {
    return NewState<PrepareState>();
}
BaseState MainGameplayStateMachine::GetDisposeState() {
    return NewState<DisposeState>();
}
BaseState MainGameplayStateMachine::GetGameLoopState() {
    return NewState<GameLoopState>();
}
BaseState MainGameplayStateMachine::GetWinState() {
    return NewState<WinState>();
}
BaseState MainGameplayStateMachine::GetLoseState() {
    return NewState<LoseState>();
}

}  // namespace Client::GameLifecycle::Modes
