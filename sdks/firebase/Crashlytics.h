#pragma once

#include <exception>
#include <string_view>

namespace sdks::firebase {

// Firebase Crashlytics: non-fatal reports of caught exceptions, tagged with a user id. On the desktop a
// report is a warning in the log. Main thread only.
class Crashlytics {
  public:
    // Throws SdkError when the control says so, as the real library may.
    static void LogException(const std::exception& error);
    static void SetUserId(std::string_view id);
};

}  // namespace sdks::firebase
