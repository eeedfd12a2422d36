#pragma once

#include <optional>
#include <string>

#include "core/tools/OrderedDictionary.h"
#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// The attribution SDK. It starts with the Android app token of the packaged "AdjustKeys" and fails to start
// without one. Events go out as the service's events, named by the token table (SetTokens): an event
// without a token is not sent here. A "revenue_threshold" event gives its "value" and "currency" to the
// service as partner parameters and takes them out of the set; every other parameter is a callback
// parameter in its invariant text. Ad revenue goes by the mediation's source ("Admob", "IronSource",
// "AppLovin"; other mediations are not tracked). The SDK's answers are handed to the main thread. The push
// token of uninstall tracking is asked for once per run, when Firebase is fully ready. Main thread only.
class AdjustAnalyticsPlatform final : public IAttributionPlatform,
                                      public std::enable_shared_from_this<AdjustAnalyticsPlatform> {
  public:
    using Tokens = Core::Tools::OrderedDictionary<std::string, std::string>;

    // The event-token table of the current App, replaced as a whole; empty at start.
    static void SetTokens(Tokens tokens);
    static const Tokens& GetTokens();

    bool IsInitialized() const override { return _isInitialized; }
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    void LogEvent(std::string_view eventKey, EventParameters& parameters) override;
    void SendAdRewardedImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                  const EventParameters& additionalParams) override;
    void SendAdInterstitialImpression(const Ads::IAdInfo& adInfo, std::string_view placement,
                                      const EventParameters& additionalParams) override;
    void SendAdBannerImpression(const Ads::IAdInfo& adInfo, const EventParameters& additionalParams) override;
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    // Asks the SDK to forget the device.
    void FogetMe() override;

    engine::Event<const Attribution&>& OnAttributionChanged() override { return _onAttributionChanged; }
    void GetAttributionData(std::function<void(const std::optional<Attribution>&)> callback) override;
    std::string GetUserId() override;
    // A second caller while one waits gets what is known once that one ends or after 5 s of game time.
    engine::Task<std::string> GetUserIdAsync() override;
    void SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode) override;
    void RequestUninstallTrackingPushToken() override;

  private:
    void AskAdid();
    void StartPushTokenRequest();
    engine::Task<> FetchPushToken();

    engine::Event<const Attribution&> _onAttributionChanged;
    bool _isInitialized = false;
    std::string _defaultAdjustV5UserId;
    bool _isPushTokenRequested = false;
    bool _isWaitingFirebaseFullReady = false;
    bool _isTokenReceivedSubscribed = false;
    UninstallTrackingPushTokenRequestMode _pushTokenRequestMode =
        UninstallTrackingPushTokenRequestMode::Automatic;
    bool _isGetUserIdProcess = false;
};

}  // namespace Orvanta::Analytics
