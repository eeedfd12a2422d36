/*
 * Holds one bar, its persistent component and the last request in state that belongs to the
 * current App. Static calls fetch that state and reach the bar only once Initialize has made it.
 * Focus changes arrive through the component, which sends the stored request again.
 */
#include "core/tools/StatusBarWrapper.h"

#include <memory>

#include "core/tools/PersistentService.h"
#include "core/tools/StatusBarAndroid.h"

namespace Orvanta::Core::Tools {
namespace {

struct StatusBarState {
    engine::Ref<StatusBarWrapper> instance;
    std::unique_ptr<IStatusBar> statusBar;
    bool active = true;
    StatusBarTheme theme = StatusBarTheme::Light;
};

// The state, with the persistent object made on first use (again if the engine destroyed it).
StatusBarState& State() {
    StatusBarState& state = ServiceState<StatusBarState>();
    if (!state.instance)
        state.instance = CreatePersistentComponent<StatusBarWrapper>("StatusBarWrapper");
    return state;
}

}  // namespace

void StatusBarWrapper::Initialize() {
    StatusBarState& state = State();
    // A request made earlier is not sent here; it reaches the new bar with the next focus
    // notification.
    if (!state.statusBar)
        state.statusBar = std::make_unique<StatusBarAndroid>();
}

void StatusBarWrapper::SetActive(bool active, StatusBarTheme theme) {
    StatusBarState& state = State();
    state.active = active;
    state.theme = theme;
    if (state.statusBar)
        state.statusBar->SetActive(active, theme);
}

void StatusBarWrapper::SetTheme(StatusBarTheme theme) {
    StatusBarState& state = State();
    if (state.statusBar)
        state.statusBar->SetTheme(theme);
}

std::int32_t StatusBarWrapper::BarHeight() {
    StatusBarState& state = State();
    return state.statusBar ? state.statusBar->BarHeight() : 0;
}

void StatusBarWrapper::OnApplicationFocus(bool focused) {
    // Reads the state directly, since State() could make a new persistent object in the middle of
    // a notification.
    StatusBarState& state = ServiceState<StatusBarState>();
    // Only the component recorded in the state may drive the bar. Losing focus sends false without
    // changing state.active, so the wish survives until focus returns.
    if (state.instance.Get() == this && state.statusBar)
        state.statusBar->SetActive(focused && state.active, state.theme);
}

}  // namespace Orvanta::Core::Tools
