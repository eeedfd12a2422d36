/*
 * Supplies the daily states to the common gameplay machine and keeps the start arguments in the
 * daily context, where the states can reach them. InjectFrom must come before Start, which writes
 * to the resolved context.
 */
#include "gameplay/modes/DailyGameplayStateMachine.h"

#include "gameplay/modes/DailyGameLoopState.h"
#include "gameplay/modes/DailyPrepareState.h"
#include "gameplay/modes/DailyWinState.h"

namespace Client::GameLifecycle::Modes {

using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

void DailyGameplayStateMachine::InjectFrom(engine::di::IObjectResolver& resolver) {
    AGameplayStateMachine::InjectFrom(resolver);
    Context = resolver.Resolve<Data::DailyGameplayContext>();
}

void DailyGameplayStateMachine::Start(Data::StartArgs startArgs) {
    // Copied before the common start, which takes the arguments by move: the other way round, the
    // context would receive an emptied value, and too late for the first state.
    Context->StartArgs = startArgs;
    AGameplayStateMachine::Start(std::move(startArgs));
}

BaseState DailyGameplayStateMachine::GetPrepareState() {
    return NewState<DailyPrepareState>();
}
BaseState DailyGameplayStateMachine::GetDisposeState() {
    return NewState<DailyDisposeState>();
}
BaseState DailyGameplayStateMachine::GetGameLoopState() {
    return NewState<DailyGameLoopState>();
}
BaseState DailyGameplayStateMachine::GetWinState() {
    return NewState<DailyWinState>();
}
BaseState DailyGameplayStateMachine::GetLoseState() {
    return NewState<DailyLoseState>();
}

}  // namespace Client::GameLifecycle::Modes
