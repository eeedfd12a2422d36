#pragma once

#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/modes/GameLoopState.h"
#include "gameplay/modes/PrepareState.h"
#include "gameplay/modes/WinState.h"
#include "gameplay/modes/WordModeStateMachine.h"

namespace Client::GameLifecycle::Modes {

// The machine of the theme levels.
class MainGameplayStateMachine final
    : public WordModeStateMachine<Data::MainGameplayContext, PrepareState, GameLoopState, WinState> {};

}  // namespace Client::GameLifecycle::Modes
