#pragma once

#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/modes/DailyGameLoopState.h"
#include "gameplay/modes/DailyPrepareState.h"
#include "gameplay/modes/DailyWinState.h"
#include "gameplay/modes/WordModeStateMachine.h"

namespace Client::GameLifecycle::Modes {

// The machine of the daily levels.
class DailyGameplayStateMachine final
    : public WordModeStateMachine<Data::DailyGameplayContext, DailyPrepareState, DailyGameLoopState,
                                  DailyWinState> {};

}  // namespace Client::GameLifecycle::Modes
