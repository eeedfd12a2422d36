/*
 * Turns the engine's pause and focus callbacks into events that other code can subscribe to. The
 * events live in the service state rather than in the component, so they don't depend on a
 * particular instance; each accessor hands out its event together with CheckInstance, which
 * creates the component when there is none.
 */
#include "core/tools/ApplicationPauseExecute.h"

#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/PersistentService.h"

namespace Orvanta::Core::Tools {
namespace {

struct PauseState {
    engine::Ref<ApplicationPauseExecute> instance;
    engine::Event<> onApplicationPauseEvent;
    engine::Event<> onApplicationUnpauseEvent;
    engine::Event<bool> onApplicationFocusEvent;
};

PauseState& State() {
    return ServiceState<PauseState>();
}

}  // namespace

ServiceEvent<> ApplicationPauseExecute::OnApplicationPauseEvent() {
    return {State().onApplicationPauseEvent, &CheckInstance};
}

ServiceEvent<> ApplicationPauseExecute::OnApplicationUnpauseEvent() {
    return {State().onApplicationUnpauseEvent, &CheckInstance};
}

ServiceEvent<bool> ApplicationPauseExecute::OnApplicationFocusEvent() {
    return {State().onApplicationFocusEvent, &CheckInstance};
}

void ApplicationPauseExecute::CheckInstance() {
    PauseState& state = State();
    // The handle is also false after the component was destroyed, so a new one is then created.
    if (!state.instance)
        state.instance = CreatePersistentComponent<ApplicationPauseExecute>("ApplicationPauseExecute");
}

void ApplicationPauseExecute::Awake() {
    State().instance = this;
}

// Pause is raised at once, inside the callback, while unpause and focus changes are queued on the
// dispatcher.
void ApplicationPauseExecute::OnApplicationPause(bool paused) {
    if (paused) {
        State().onApplicationPauseEvent.Invoke();
        return;
    }
    EngineMainThreadDispatcher::Instance().Enqueue([] { State().onApplicationUnpauseEvent.Invoke(); });
}

void ApplicationPauseExecute::OnApplicationFocus(bool focused) {
    EngineMainThreadDispatcher::Instance().Enqueue(
        [focused] { State().onApplicationFocusEvent.Invoke(focused); });
}

}  // namespace Orvanta::Core::Tools
