#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/analytics/AttributionData.h"
#include "platform/analytics/IAdInfo.h"
#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// The one analytics facade of the program. The start-up hands it its configuration (PreInitialize, which
// creates the configured platforms) and then starts the platforms one after the other (Initialize). Events
// logged before every platform is ready wait, in order, and go out when the last one is; from then on they
// go out at once. Each event goes to the platforms of its set in the order Firebase, Adjust, Facebook,
// Engine, Huawei, with its long texts split and, unless told otherwise, the common parameters added
// ("session_id", "ab_test" and the game's). Ad impressions are never held back. A platform that fails to
// start is logged and left out; the others go on. Every accepted event is also recorded and logged
// (AnalyticsEventRecorder). The state belongs to the current App. Main thread only, except the ad
// impressions, which may come from the ad SDK's threads.
class AnalyticsManager {
  public:
    // Makes the platform of one flag; the default makes the real platforms (Firebase, Adjust and Facebook
    // through the container when one is built).
    using PlatformFactory = std::function<std::shared_ptr<IAnalyticsPlatform>(AnalyticPlatforms)>;

    // Texts of more characters are split into pieces of this many.
    static constexpr std::size_t PARAMETER_MAX_LENGTH = 95;

    // --- Start-up ---
    // Takes the configuration and creates the platforms of AllAnalyticsPlatforms. Once per run.
    static void PreInitialize(AnalyticsParameters parameters);
    static void SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode);
    // Starts the platforms one after the other in the background and returns at once.
    static void Initialize();
    // Every platform has reported ready (or failed); pending events have been delivered.
    static bool IsInitialized();
    // Starts the attribution platform's push-token request (for the Manual mode).
    static void RequestPushNotificationPermissionForUninstallTracking();
    // Starts the Facebook SDK when Facebook is one of the platforms.
    static void FacebookManualInitialize();
    // Replaces how platforms are made; PreInitialize uses it. For tests and tools.
    static void SetPlatformFactory(PlatformFactory factory);
    // The platform of the flag while it takes part; null otherwise.
    static std::shared_ptr<IAnalyticsPlatform> Platform(AnalyticPlatforms flag);

    // What the manager was told: the configuration (empty before PreInitialize), the request mode (Automatic
    // until set) and whether Initialize has run.
    static const std::optional<AnalyticsParameters>& Parameters();
    static UninstallTrackingPushTokenRequestMode PushTokenRequestMode();
    static bool IsInitializeStarted();

    // --- Events ---
    // Missing arguments: no parameters, the main platforms, the common parameters added.
    static void LogEvent(std::string_view eventKey);
    static void LogEvent(std::string_view eventKey, const EventParameters& parameters, bool ignoreDefaults);
    static void LogEvent(std::string_view eventKey, AnalyticPlatforms analyticsEnum, bool ignoreDefaults);
    static void LogEvent(std::string_view eventKey, const EventParameters& parameters,
                         AnalyticPlatforms analyticsEnum, bool ignoreDefaults = false);
    // At most once per installation: nothing when the preference prefsKey exists; else the preference is set
    // to 1 before the event is logged (also while it waits). An event that reaches no platform spends no
    // mark. Missing arguments: the event named as the mark, no parameters, the main platforms.
    static void LogOnce(std::string_view eventKey);
    static void LogOnce(std::string_view prefsKey, AnalyticPlatforms analytics);
    static void LogOnce(std::string_view prefsKey, std::string_view eventKey);
    static void LogOnce(std::string_view prefsKey, std::string_view eventKey,
                        const EventParameters& parameters);
    static void LogOnce(std::string_view prefsKey, std::string_view eventKey,
                        const EventParameters& parameters, AnalyticPlatforms analytics,
                        bool ignoreDefaults = false);
    // Passed to every platform; kept until the platforms are ready.
    static void SetUserProperty(std::string_view name, std::string_view property);
    static void SetUserId(std::string_view userId);

    // --- The SDK's own events (all without the common parameters) ---
    // "cpe_n_all" once per installation, when the count equals the configured level count exactly. Throws
    // engine::NotImplementedError before PreInitialize.
    static void SendCPEnAll(std::int32_t completedLevelsCount);
    static void SendABTest(std::string_view test, std::string_view group);
    static void TermsAndPrivacyShow();
    static void TermsAndPrivacyAction(std::string_view action);
    static void ConsentStatus(std::string_view status);
    static void ConsentShow();
    static void ConsentAction(bool adsAll, std::int32_t countAllow);
    static void IDFAAction(bool isGranted);
    static void SendNotificationPermissionAction(std::string_view action);
    static void SendNotificationOpen(std::string_view key, std::string_view notificationTime);
    // "user_data_erase".
    static void SendResetProgress();
    // Asks every platform to erase what it holds about the user.
    static void FogetMe();

    // --- Ads ---
    // Reach every platform at once, a negative revenue as 0; the revenue is then counted on the main thread.
    static void SendRewardedImpressionTracked(Ads::IAdInfo& adInfo, std::string_view placement);
    static void SendInterstitialImpressionTracked(Ads::IAdInfo& adInfo, std::string_view placement);
    static void SendBannerImpressionTracked(Ads::IAdInfo& adInfo);
    static void SendInterstitialPotential(std::string_view placement, Ads::AdState adState);
    static void SendRewardedPotential(std::string_view placement, Ads::AdState adState);
    static void SendRewardedReplacement(std::string_view placement, double rewardedRevenue,
                                        double interstitialRevenue);

    // --- Identity ---
    // The stored id ("ov.an.uid"); else the attribution platform's advertising-device id, else a new UUID
    // (version 4). The id chosen is stored and never changes.
    static std::string GetUserId();
    // The same, awaiting the attribution platform's id.
    static engine::Task<std::string> GetUserIdAsync();
    // The stored attribution when it reads; else the attribution platform's answer (stored, and reported
    // once per run as "adjust_attribution" from "get"), or none. Without an attribution platform the
    // callback is never called. The callback may be empty.
    static void GetAttributionData(std::function<void(const std::optional<AttributionData>&)> callback);

    // --- The getter tables of the SDK's services ---
    static const ParameterGetters& OnboardingDefaultParams();
    static const ParameterGetters& SsValueGetDefaultParams();
    static const ParameterGetters& SsValueSpendDefaultParams();
    static const ParameterGetters& SsValueConvertDefaultParams();

    // --- Remote configuration ---
    // Called when a fetch completes: a new A/B test name and group are stored locally, set as Firebase user
    // properties and reported ("ab_test").
    static void CheckAb(bool isFetched);

    // --- Utilities ---
    // Consecutive pieces of at most maxStringLength characters; none for an empty text.
    static std::vector<std::string> TrimString(std::string_view s, std::size_t maxStringLength);
    // "{ key: value, key: value}" for logs: values in the invariant text form, nothing quoted; "{ }" when
    // empty.
    static std::string DictionaryToJsonString(const EventParameters& dictionary);
};

}  // namespace Orvanta::Analytics
