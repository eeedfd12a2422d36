#pragma once

#include <functional>

#include "sdks/plugins/Activity.h"

namespace Orvanta::UI::Native {

// The bridge of the native pop-ups to the platform: the current activity, the system's API level (both read
// once per App) and the platform's user-interface thread, for which one worker thread of the App stands.
class AndroidNativeHelper {
  public:
    static constexpr const char* RUN_ON_UI_THREAD = "runOnUiThread";

    static const sdks::plugins::Activity& Activity();
    // The API level of the App's device facts, read on first use and then kept.
    static int AndroidSDKInt();
    // Runs the action on the user-interface thread, in posting order. Main thread only.
    static void RunOnAndroidUiThread(std::function<void()> action);
};

}  // namespace Orvanta::UI::Native
