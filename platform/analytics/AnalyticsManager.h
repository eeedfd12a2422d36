#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Orvanta::Analytics {

// The one analytics facade of the program. The start-up hands it its configuration, then starts it. Of the
// analytics platforms only Firebase is connected: LogEvent hands its events to the Firebase stand-in; events
// for the other platforms go nowhere yet. The state belongs to the current App. Main thread only.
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

    // Starts the Facebook SDK when Facebook is one of the configured platforms and it is not started yet.
    static void FacebookManualInitialize();

    // Sends the event to each platform of the set. Unless ignoreDefaults is set, the configuration's default
    // parameters follow the event's own (an own parameter keeps its value). Firebase takes texts, integers
    // and floating-point numbers: a boolean goes as the integer 1 or 0 and an absent value is left out.
    // The player's analytics user id: the stored one, else a new random identifier, which is stored for later
    // runs. The attribution platform's id is not asked here: no attribution platform is connected.
    static std::string GetUserId();

    static void LogEvent(std::string_view eventKey, const EventParameters& parameters,
                         AnalyticPlatforms platforms, bool ignoreDefaults = false);
    // LogEvent at most once per installation: nothing when the preference onceKey exists, else the preference
    // is set to 1 and saved, and the event is logged.
    static void LogOnce(std::string_view eventKey, std::string_view onceKey,
                        const EventParameters& parameters, AnalyticPlatforms platforms,
                        bool ignoreDefaults = false);
    // "terms_and_privacy_action" with the current session's "session_id" and the action ("read" when the
    // player opens a page of the terms pop-up), to Firebase.
    static void TermsAndPrivacyAction(std::string action);
    // "user_data_erase" with the current session's "session_id", to Firebase.
    static void SendResetProgress();
    // Asks every configured platform that keeps data about the player to erase it: Firebase resets its data
    // and stops collecting, Adjust forgets the device.
    static void FogetMe();
};

}  // namespace Orvanta::Analytics
