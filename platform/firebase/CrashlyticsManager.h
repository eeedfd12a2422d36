#pragma once

#include <string>

namespace Orvanta::Crashlytics {

// Connects the program to crash reporting (Firebase Crashlytics). Reports are tagged with the attribution
// SDK's device identifier once it has answered. The state belongs to the current App. Main thread only.
class CrashlyticsManager {
  public:
    // Initialises crash reporting; with defaultUserId also asks for the device identifier, without waiting,
    // and tags the reports with it when it is not empty.
    static void Initialize(bool defaultUserId = true);
    static bool IsInitialized();
    // The device identifier once it has answered, else "empty_user".
    static std::string GetDefaultUserId();
};

}  // namespace Orvanta::Crashlytics
