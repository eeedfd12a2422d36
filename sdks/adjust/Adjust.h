#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdks/adjust/AdjustRecords.h"

namespace sdks::adjust {

// The attribution SDK. On the desktop it starts at once, makes up a device id and reports an organic
// install. Calls are for the main thread, except TrackEvent and TrackAdRevenue, which may come from any
// thread (the stand-in takes them over on the main thread). After GdprForgetMe nothing more is tracked.
class Adjust {
  public:
    static void InitSdk(AdjustConfig config);
    // Answers the advertising-device id: empty until the SDK has started.
    static void GetAdid(std::function<void(const std::string&)> callback);
    // Answers the attribution: none until the SDK has started.
    static void GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> callback);
    static void TrackEvent(AdjustEvent event);
    static void TrackAdRevenue(AdjustAdRevenue adRevenue);
    static void SetPushToken(const std::string& token);
    static void GdprForgetMe();
};

}  // namespace sdks::adjust
