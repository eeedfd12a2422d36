/*
 * Starts the Adjust SDK from the packaged keys and passes events, ad revenue, ids and push tokens
 * between it and the game. Initialize loads the keys, configures and starts the SDK, asks for the
 * device id and, in the Automatic mode, for the push token; it reports ready one frame later. SDK
 * answers are queued through OnMainThread before they reach the platform's plain fields. The event
 * tokens live in the App's local state and are shared by every instance in that App, while the id
 * and the push-token flags belong to one platform.
 */
#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsTools.h"
#include "platform/analytics/platforms/AdjustKeys.h"
#include "platform/firebase/FirebaseManager.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/facebook/Facebook.h"
#include "sdks/firebase/FirebaseMessaging.h"

namespace Orvanta::Analytics {

using FirebaseManagers::FirebaseManager;
using sdks::adjust::Adjust;
using sdks::firebase::FirebaseMessaging;

namespace {

constexpr float kSecondUserIdWaitSeconds = 5;

struct TokensState {
    AdjustAnalyticsPlatform::Tokens tokens;
};

TokensState& AppTokens() {
    return engine::App::Current().Local<TokensState>();
}

void OnMainThread(std::function<void()> action) {
    Core::Tools::EngineMainThreadDispatcher::Instance().Enqueue(std::move(action));
}

// The ad-revenue source of a mediation platform; empty for one the service does not know.
std::string RevenueSource(const std::string& platform) {
    if (platform == "Admob")
        return "admob_sdk";
    if (platform == "IronSource")
        return "ironsource_sdk";
    if (platform == "AppLovin")
        return "applovin_max_sdk";
    return {};
}

void TrackAdRevenue(const Ads::IAdInfo& adInfo, const char* adType) {
    std::string source = RevenueSource(adInfo.Platform());
    if (source.empty())
        return;
    sdks::adjust::AdjustAdRevenue revenue;
    revenue.source = std::move(source);
    revenue.revenue = adInfo.Revenue();
    revenue.currency = adInfo.Currency();
    revenue.adRevenueNetwork = adInfo.NetworkName();
    revenue.adRevenueUnit = adInfo.ADUnitIdentifier();
    revenue.adRevenuePlacement = adInfo.NetworkPlacement();
    revenue.callbackParameters = {{"custom_ad_type", adType}};
    Adjust::TrackAdRevenue(std::move(revenue));
}

// Only the error text changes here: a failed read is rethrown with a prefix, while a null asset
// passes through for Initialize to report as missing keys.
std::shared_ptr<AdjustKeys> LoadKeys(const std::shared_ptr<engine::ResourceRequest<AdjustKeys>>& request) {
    try {
        return request->Asset();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("The Adjust keys cannot be read: ") + error.what());
    }
}

void SetPushToken(const std::string& token) {
    // An empty token is what a failed fetch leaves, and it must not replace one the SDK already
    // has.
    if (!token.empty())
        Adjust::SetPushToken(token);
}

}  // namespace

void AdjustAnalyticsPlatform::SetTokens(Tokens tokens) {
    AppTokens().tokens = std::move(tokens);
}

const AdjustAnalyticsPlatform::Tokens& AdjustAnalyticsPlatform::GetTokens() {
    return AppTokens().tokens;
}

engine::Task<> AdjustAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    auto request = engine::Resources::LoadAsync<AdjustKeys>(AdjustKeys::kAssetName);
    co_await engine::AwaitOperation(request);
    const std::shared_ptr<AdjustKeys> keys = LoadKeys(request);
    if (!keys)
        throw std::runtime_error("No Adjust keys found. Need to create AdjustKeys in root resources");
    if (keys->GooglePlayKey.empty())
        throw std::runtime_error("No Adjust appToken set this platform");

    sdks::adjust::AdjustConfig config;
    config.appToken = keys->GooglePlayKey;
    config.environment = sdks::adjust::AdjustEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = sdks::adjust::AdjustLogLevel::Suppress;
    config.sendInBackground = true;
    config.costDataInAttribution = true;
    config.adServicesAttribution = true;
    config.advertisingIdReading = true;
    config.skanAttribution = true;
    config.urlStrategy = sdks::adjust::AdjustUrlStrategy{keys->UrlStrategyDomains, true, false};
    config.facebookAppId = sdks::facebook::Facebook::AppId();
    // The SDK keeps this callback, so it holds the platform weakly and does not extend its life.
    // The lock is taken only when the queued action runs, since the platform may be gone by then;
    // the attribution is copied because the reference need not outlive the SDK's call.
    std::weak_ptr<AdjustAnalyticsPlatform> weak = weak_from_this();
    config.attributionChanged = [weak](const Attribution& attribution) {
        OnMainThread([weak, attribution] {
            if (auto self = weak.lock())
                self->_onAttributionChanged.Invoke(attribution);
        });
    };
    Adjust::InitSdk(std::move(config));
    AskAdid();
    if (_pushTokenRequestMode == UninstallTrackingPushTokenRequestMode::Automatic)
        RequestUninstallTrackingPushToken();
    co_await engine::NextFrame();
    // Set before the callback, so code it runs already sees IsInitialized as true.
    _isInitialized = true;
    onInitCallback();
}

void AdjustAnalyticsPlatform::LogEvent(std::string_view eventKey, EventParameters& parameters) {
    const Tokens& tokens = GetTokens();
    auto found = tokens.find(std::string(eventKey));
    // Leaving here keeps the set whole: a "revenue_threshold" without a token still has its
    // "value" and "currency" for whoever reads it next.
    if (found == tokens.end() || found->second.empty())
        return;
    sdks::adjust::AdjustEvent event;
    event.eventToken = found->second;
    // With value 0.5, currency "USD" and threshold 0.25, the partner parameters become
    // currency=USD and value=0.5, and only threshold=0.25 is left for the loop below. Each text is
    // made before the erase, which removes the entry the iterator points at.
    if (eventKey == "revenue_threshold") {
        if (auto currency = parameters.find("currency"); currency != parameters.end()) {
            event.partnerParameters.emplace_back("currency", Tools::ToInvariantText(currency->second));
            parameters.erase("currency");
        }
        if (auto value = parameters.find("value"); value != parameters.end()) {
            event.partnerParameters.emplace_back("value", Tools::ToInvariantText(value->second));
            parameters.erase("value");
        }
    }
    for (const auto& [name, value] : parameters)
        event.callbackParameters.emplace_back(name, Tools::ToInvariantText(value));
    Adjust::TrackEvent(std::move(event));
}

void AdjustAnalyticsPlatform::SendAdRewardedImpression(const Ads::IAdInfo& adInfo, std::string_view,
                                                       const EventParameters&) {
    TrackAdRevenue(adInfo, "rewarded");
}

void AdjustAnalyticsPlatform::SendAdInterstitialImpression(const Ads::IAdInfo& adInfo, std::string_view,
                                                           const EventParameters&) {
    TrackAdRevenue(adInfo, "interstitial");
}

void AdjustAnalyticsPlatform::SendAdBannerImpression(const Ads::IAdInfo& adInfo, const EventParameters&) {
    TrackAdRevenue(adInfo, "banner");
}

void AdjustAnalyticsPlatform::FogetMe() {
    Adjust::GdprForgetMe();
}

void AdjustAnalyticsPlatform::GetAttributionData(
    std::function<void(const std::optional<Attribution>&)> callback) {
    // No platform is captured, so the callback runs even when the platform has gone; the answer is
    // copied for the queued action.
    Adjust::GetAttribution([callback = std::move(callback)](const std::optional<Attribution>& attribution) {
        OnMainThread([callback, attribution] { callback(attribution); });
    });
}

void AdjustAnalyticsPlatform::AskAdid() {
    std::weak_ptr<AdjustAnalyticsPlatform> weak = weak_from_this();
    Adjust::GetAdid([weak](const std::string& adid) {
        OnMainThread([weak, adid] {
            // An empty answer is ignored, so it cannot wipe an id that is already known.
            if (auto self = weak.lock(); self && !adid.empty())
                self->_defaultAdjustV5UserId = adid;
        });
    });
}

std::string AdjustAnalyticsPlatform::GetUserId() {
    // Asks again on each call while the id is unknown and does not wait; the answer serves
    // whichever call comes after it.
    if (_defaultAdjustV5UserId.empty())
        AskAdid();
    return _defaultAdjustV5UserId;
}

engine::Task<std::string> AdjustAnalyticsPlatform::GetUserIdAsync() {
    // Keeps the platform alive while the coroutine is suspended, as the code after each wait uses
    // its fields. It throws std::bad_weak_ptr when no shared_ptr owns the platform.
    auto self = shared_from_this();
    if (_isGetUserIdProcess) {
        const double start = engine::Time::UnscaledTime();
        co_await engine::WaitUntil([self, start] {
            return !self->_isGetUserIdProcess ||
                   engine::Time::UnscaledTime() - start >= kSecondUserIdWaitSeconds;
        });
        co_return _defaultAdjustV5UserId;
    }
    if (!_defaultAdjustV5UserId.empty())
        co_return _defaultAdjustV5UserId;
    // Raised before the first suspension, so a call made meanwhile takes the waiting branch above
    // and sends no request of its own. It is lowered only once an id has arrived.
    _isGetUserIdProcess = true;
    AskAdid();
    co_await engine::WaitUntil([self] { return !self->_defaultAdjustV5UserId.empty(); });
    _isGetUserIdProcess = false;
    co_return _defaultAdjustV5UserId;
}

void AdjustAnalyticsPlatform::SetUninstallTrackingPushTokenRequestMode(
    UninstallTrackingPushTokenRequestMode mode) {
    _pushTokenRequestMode = mode;
    // Before the start the mode is only stored, and Initialize acts on it.
    if (mode == UninstallTrackingPushTokenRequestMode::Automatic && _isInitialized)
        RequestUninstallTrackingPushToken();
}

void AdjustAnalyticsPlatform::RequestUninstallTrackingPushToken() {
    // Either flag means that a request is made or already waiting for Firebase, so repeated calls
    // add no second subscription.
    if (_isPushTokenRequested || _isWaitingFirebaseFullReady)
        return;
    if (FirebaseManager::IsFullReady()) {
        StartPushTokenRequest();
        return;
    }
    _isWaitingFirebaseFullReady = true;
    std::weak_ptr<AdjustAnalyticsPlatform> weak = weak_from_this();
    // The handler needs its own id to remove itself, but Add returns the id only after taking the
    // handler; the shared slot is filled once Add returns.
    auto subscription = std::make_shared<engine::HandlerId>();
    *subscription = FirebaseManager::OnFullReady().Add([weak, subscription] {
        FirebaseManager::OnFullReady().Remove(*subscription);
        if (auto self = weak.lock()) {
            self->_isWaitingFirebaseFullReady = false;
            self->StartPushTokenRequest();
        }
    });
}

void AdjustAnalyticsPlatform::StartPushTokenRequest() {
    if (_isPushTokenRequested)
        return;
    // Set before the fetch and not cleared when it fails, so there is one fetch per platform.
    _isPushTokenRequested = true;
    FirebaseMessaging::SetTokenRegistrationOnStartEnabled(true);
    FetchPushToken().Forget();
    if (_isTokenReceivedSubscribed)
        return;
    _isTokenReceivedSubscribed = true;
    FirebaseMessaging::TokenReceived().Add(
        [](const std::string& token) { OnMainThread([token] { SetPushToken(token); }); });
}

engine::Task<> AdjustAnalyticsPlatform::FetchPushToken() {
    std::string token;
    try {
        token = co_await FirebaseMessaging::GetTokenAsync();
    } catch (const std::exception&) {
        // A failed fetch leaves the token to the token-received notification.
    }
    SetPushToken(token);
}

}  // namespace Orvanta::Analytics
