#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdks/common/EventParameters.h"

namespace sdks::facebook {

// The Facebook SDK's app events. On the desktop Init completes at the next frame. Main thread only, except
// LogAppEvent, which may come from any thread (the stand-in takes it over on the main thread). App events
// before initialisation are dropped with a warning, as the SDK cannot send them.
class Facebook {
  public:
    static bool IsInitialized();
    // Starts the SDK; the callback comes once it is ready.
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            EventParameters parameters);
    // The app id of the SDK's settings.
    static std::string AppId();
};

}  // namespace sdks::facebook
