#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Orvanta::Crashlytics {

// Connects the program to crash reporting (Firebase Crashlytics). Once initialised it is the reporter behind
// the core's NonFatalErrors, so the errors the program recovers from reach the crash reports. Reports are
// tagged with the attribution SDK's device identifier once it has answered. Errors of the crash-reporting
// library are dropped. The state belongs to the current App. Main thread only.
class CrashlyticsManager {
  public:
    // Initialises crash reporting and installs it behind NonFatalErrors for the rest of the App's life; with
    // defaultUserId also asks for the device identifier, without waiting, and tags the reports with it when
    // it is not empty.
    static void Initialize(bool defaultUserId = true);
    static bool IsInitialized();
    // A non-fatal report.
    static void LogException(const std::exception& error);
    static void SetUserId(std::string_view id);
    // The device identifier once it has answered, else "empty_user".
    static std::string GetDefaultUserId();
};

}  // namespace Orvanta::Crashlytics
