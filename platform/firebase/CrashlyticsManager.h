#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Orvanta::Crashlytics {

// Connects the program to crash reporting over its platform, Firebase Crashlytics (made when the class is
// first used, never replaced). Once initialised it is the reporter behind the core's NonFatalErrors, so the
// errors the program recovers from reach the crash reports. Reports are tagged with the attribution SDK's
// device identifier once it has answered. The library's errors are dropped. The state belongs to the current
// App. Main thread only.
class CrashlyticsManager {
  public:
    // Initialises the platform and installs the manager behind NonFatalErrors for the rest of the App's
    // life; with defaultUserId also starts SetDefaultUserId, without waiting.
    static void Initialize(bool defaultUserId = true);
    // The platform reports itself initialised.
    static bool IsInitialized();
    // A non-fatal report.
    static void LogException(const std::exception& error);
    static void SetUserId(std::string_view id);
    // Asks the attribution SDK for its device identifier and, once it answers with one that is not empty,
    // tags the reports with it. There is no time limit.
    static void SetDefaultUserId();
    // The device identifier once it has answered, else "empty_user".
    static std::string GetDefaultUserId();
};

}  // namespace Orvanta::Crashlytics
