/*
 * Leaves a won daily level: the win screen is closed only when there is one, and the move to
 * disposal comes last.
 */
#include "gameplay/modes/DailyWinState.h"

namespace Client::GameLifecycle::Modes {

void DailyWinState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonWinState::InjectFrom(resolver);
    _menuRouting = resolver.Resolve<IMenuRouting>();
}

void DailyWinState::OpenNextWindow() {
    _menuRouting->OpenDaily(true, true);
    if (HasWinWindow())
        WindowsManager->Close(&WinWindow->Window());
    GoToDisposeState();
}

}  // namespace Client::GameLifecycle::Modes
