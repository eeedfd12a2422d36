/*
 * Connects the daily services to the common game loop and carries out the way back to the daily
 * screen. InjectFrom has to run first, as the other methods use the resolved services without
 * checking them.
 */
#include "gameplay/modes/DailyGameLoopState.h"

#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::Modes {

void DailyGameLoopState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameLoopState::InjectFrom(resolver);
    _gameplay = resolver.Resolve<DailyGameplay>();
    _daily = resolver.Resolve<IDailyService>();
    _menuRouting = resolver.Resolve<IMenuRouting>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _windows = resolver.Resolve<Orvanta::UI::WindowsManager>().get();
}

void DailyGameLoopState::OnExit() {
    namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
    // The time spent since the last input is kept, as the common exit keeps it.
    _progress->SaveProgress();
    _menuRouting->OpenDaily(false, true);
    // The window may already be gone, in which case there is nothing to close.
    if (Data::IGameWindow* window = LiveGameWindow())
        _windows->Close(&window->Window());
    // Comes last, once the saving, routing and closing that belong to this state are done.
    EnterState<States::ADisposeState>(States::DisposeArgs{});
}

void DailyGameLoopState::AddListenersForRealtimeUpdateIfLastUpdate() {
    SubscribeContentUpdates(_daily->OnSolutionWasChangedInProcess(), _daily->OnQuestionWasChangedInProcess());
}

void DailyGameLoopState::RemoveListenersForRealtimeUpdate() {
    // Has to name the same two events as the subscription, in the same order, or a handler would
    // stay attached.
    UnsubscribeContentUpdates(_daily->OnSolutionWasChangedInProcess(),
                              _daily->OnQuestionWasChangedInProcess());
}

}  // namespace Client::GameLifecycle::Modes
