#pragma once

#include <optional>
#include <string>

#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Orvanta::Analytics {

// The one analytics facade of the program. The start-up hands it its configuration, then starts it. This
// build has no analytics platform, so the manager keeps what it is told and sends nothing. The state belongs
// to the current App. Main thread only.
class AnalyticsManager {
  public:
    // Takes the configuration: the main and the created platforms, the parameter tables, callbacks and
    // switches.
    static void PreInitialize(AnalyticsParameters parameters);
    // The push-token request mode of the attribution platform's uninstall tracking.
    static void SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode);
    // Starts the platforms in the background and returns at once.
    static void Initialize();

    // What the manager was told: the configuration (empty before PreInitialize), the request mode (Automatic
    // until set) and whether Initialize has run.
    static const std::optional<AnalyticsParameters>& Parameters();
    static UninstallTrackingPushTokenRequestMode PushTokenRequestMode();
    static bool IsInitializeStarted();

    // "terms_and_privacy_action" with the current session's "session_id" and the action ("read" when the
    // player opens a page of the terms pop-up).
    static void TermsAndPrivacyAction(std::string action);
};

}  // namespace Orvanta::Analytics
