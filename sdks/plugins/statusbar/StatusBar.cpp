/*
 * Carries out the status-bar calls by recording them in the current App's control, from which the
 * height is also read. Each call first lets the control throw, so a scripted failure leaves the
 * recorded state and the log as they were.
 */
#include "sdks/plugins/statusbar/StatusBar.h"

#include <string>

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/plugins/statusbar/StatusBarControl.h"

namespace sdks::plugins {
namespace {

constexpr const char* kPlugin = "StatusBar";

}  // namespace

StatusBarControl& StatusBarControl::Current() {
    return engine::App::Current().Local<StatusBarControl>();
}

void StatusBar::InitializeActivity(const Activity& activity) {
    auto& control = StatusBarControl::Current();
    control.ThrowIfFailing("StatusBar.InitializeActivity");
    ++control._initializations;
    control._activity = activity;
}

void StatusBar::SetActive(bool active, int theme) {
    auto& control = StatusBarControl::Current();
    control.ThrowIfFailing("StatusBar.SetActive");
    control._active = active;
    control._theme = theme;
    ++control._setActiveCalls;
    // SetActive(false, 1), for example, logs "hidden, theme 1".
    LogStandIn(kPlugin, std::string(active ? "shown" : "hidden") + ", theme " + std::to_string(theme));
}

// Changes the theme alone: the bar stays shown or hidden as it was, and the count of SetActive
// calls does not rise.
void StatusBar::SetThemeStatusBar(int theme) {
    auto& control = StatusBarControl::Current();
    control.ThrowIfFailing("StatusBar.SetThemeStatusBar");
    control._theme = theme;
    LogStandIn(kPlugin, "theme " + std::to_string(theme));
}

int StatusBar::GetHeight() {
    auto& control = StatusBarControl::Current();
    control.ThrowIfFailing("StatusBar.GetHeight");
    return control._height;
}

}  // namespace sdks::plugins
