#pragma once

namespace Orvanta::Crashlytics {

// Connects the program to crash reporting. This build has no crash-reporting platform: Initialize only
// records that it ran. The state belongs to the current App. Main thread only.
class CrashlyticsManager {
  public:
    // With defaultUserId the reports are tagged with the default user identifier once it is known.
    static void Initialize(bool defaultUserId);
    static bool IsInitialized();
};

}  // namespace Orvanta::Crashlytics
