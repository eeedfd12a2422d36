/*
 * Passes each status bar request straight to the static functions of the native plug-in and keeps
 * no state of its own. Construction hands over the activity, so that happens before a call can
 * come through the object.
 */
#include "core/tools/StatusBarAndroid.h"

#include "core/tools/AndroidTools.h"
#include "sdks/plugins/statusbar/StatusBar.h"

namespace Orvanta::Core::Tools {

StatusBarAndroid::StatusBarAndroid() {
    sdks::plugins::StatusBar::InitializeActivity(AndroidTools::Activity());
}

void StatusBarAndroid::SetActive(bool active, StatusBarTheme theme) {
    sdks::plugins::StatusBar::SetActive(active, static_cast<int>(theme));
}

void StatusBarAndroid::SetTheme(StatusBarTheme theme) {
    sdks::plugins::StatusBar::SetThemeStatusBar(static_cast<int>(theme));
}

std::int32_t StatusBarAndroid::BarHeight() {
    return sdks::plugins::StatusBar::GetHeight();
}

}  // namespace Orvanta::Core::Tools
