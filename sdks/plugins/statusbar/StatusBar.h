#pragma once

#include "sdks/plugins/Activity.h"

namespace sdks::plugins {

// The maker's status-bar plug-in, native class "com.orvanta.plugbay.StatusBar" (static methods). On the
// desktop there is no system bar: calls are logged and the height is 0. Main thread only.
class StatusBar {
  public:
    static void InitializeActivity(const Activity& activity);
    // Shows or hides the bar with a theme (0 light, 1 dark).
    static void SetActive(bool active, int theme);
    static void SetThemeStatusBar(int theme);
    // Pixels.
    static int GetHeight();
};

}  // namespace sdks::plugins
