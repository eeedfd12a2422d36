/*
 * Bridges the mediation SDK and the engine in both directions. Calls are forwarded to the static
 * MaxAds functions, with the banner position and colour converted on the way. Callbacks travel
 * back through handlers that Initialize adds to the SDK's sources; each turns the SDK's records
 * into engine types and raises the matching provider event. All those handlers are registered
 * under one key made from the provider's address, which lets the destructor remove them again.
 * Until Initialize has run, no SDK callback reaches the provider's events.
 */
#include "ads/networks/max/MaxSdkProvider.h"

#include "engine/loop/App.h"

namespace Orvanta::AdsEngine::Max {

using sdks::mediation::MaxAdInfo;
using sdks::mediation::MaxAds;
using sdks::mediation::MaxErrorInfo;

Ads::AdInfo ToOrvantaAdInfo(const MaxAdInfo& info) {
    return ToOrvantaAdInfo(info, info.AdUnitIdentifier);
}

// The id is a separate argument because the event handlers pass on the one the callback came with,
// so an event's id and its AdInfo agree.
Ads::AdInfo ToOrvantaAdInfo(const MaxAdInfo& info, const std::string& adUnitId) {
    Ads::AdInfo::Fields fields;
    fields.Platform = "AppLovin";
    fields.ADUnitIdentifier = adUnitId;
    fields.NetworkName = info.NetworkName;
    fields.NetworkPlacement = info.NetworkPlacement;
    fields.AdFormat = info.AdFormat;
    fields.Placement = info.Placement;
    fields.CreativeIdentifier = info.CreativeIdentifier;
    fields.Revenue = info.Revenue;
    // Fixed because the SDK reports its revenue in US dollars.
    fields.Currency = "USD";
    fields.AbTestName = info.WaterfallTestName;
    fields.ApplovinRevenuePrecision = info.RevenuePrecision;
    return Ads::AdInfo(std::move(fields));
}

// Both enums must list the positions in the same order. BottomCenter has value 7 and maps to the
// SDK's 7, while a cast-in value of 9 or -1 falls back to BottomCenter.
sdks::mediation::MaxBannerPosition ToMaxAdViewPosition(AdViewPosition position) {
    const int value = static_cast<int>(position);
    if (value >= 0 && value < 9)
        return static_cast<sdks::mediation::MaxBannerPosition>(value);
    return sdks::mediation::MaxBannerPosition::BottomCenter;
}

// The address is unique among living providers, so removing by this key leaves the handlers of
// others in place.
engine::HandlerKey MaxSdkProvider::Key() const {
    return engine::HandlerKey(static_cast<const void*>(this));
}

MaxSdkProvider::~MaxSdkProvider() {
    engine::App* app = engine::App::TryCurrent();
    // The callbacks belong to the app that was current at Initialize. If that app is gone or
    // another has taken its place, the stored pointer may dangle, so it is only compared here and
    // not followed until it proves to be the current app's.
    if (!_subscribed || !app || &app->Local<MaxAds::Callbacks>() != _subscribed)
        return;
    auto& sdk = *_subscribed;
    const engine::HandlerKey key = Key();
    // This list mirrors the subscriptions in Initialize. A source added there must be removed here
    // too, since its handler would otherwise refer to events of a destroyed provider.
    sdk.OnSdkInitialized.Remove(key);
    sdk.OnBannerLoaded.Remove(key);
    sdk.OnBannerClicked.Remove(key);
    sdk.OnBannerLoadFailed.Remove(key);
    sdk.OnBannerRevenuePaid.Remove(key);
    sdk.OnInterstitialLoaded.Remove(key);
    sdk.OnInterstitialLoadFailed.Remove(key);
    sdk.OnInterstitialDisplayed.Remove(key);
    sdk.OnInterstitialDisplayFailed.Remove(key);
    sdk.OnInterstitialClicked.Remove(key);
    sdk.OnInterstitialHidden.Remove(key);
    sdk.OnInterstitialRevenuePaid.Remove(key);
    sdk.OnRewardedLoaded.Remove(key);
    sdk.OnRewardedLoadFailed.Remove(key);
    sdk.OnRewardedDisplayed.Remove(key);
    sdk.OnRewardedDisplayFailed.Remove(key);
    sdk.OnRewardedClicked.Remove(key);
    sdk.OnRewardedHidden.Remove(key);
    sdk.OnRewardedReceivedReward.Remove(key);
    sdk.OnRewardedRevenuePaid.Remove(key);
}

void MaxSdkProvider::Initialize() {
    // A repeated call changes nothing, so each source keeps one handler from this provider.
    if (_subscribed)
        return;
    auto& sdk = MaxAds::Events();
    _subscribed = &sdk;
    const engine::HandlerKey key = Key();
    // The three helpers differ in the callback's arguments: an ad, an error, or both. Each handler
    // keeps a reference to its target event, a member of this provider, and relies on the
    // destructor to end the subscription.
    auto ad = [key](auto& source, AdEvent& target) {
        source.Add(key, [&target](const std::string& id, const MaxAdInfo& info) {
            // Without listeners the conversion of the SDK's record is skipped altogether.
            if (target.HasSubscribers())
                target(id, ToOrvantaAdInfo(info, id));
        });
    };
    auto error = [key](auto& source, ErrorEvent& target) {
        source.Add(key, [&target](const std::string& id, const MaxErrorInfo& info) {
            if (target.HasSubscribers())
                target(id, info.ToString());
        });
    };
    auto displayFailed = [key](auto& source, DisplayFailedEvent& target) {
        source.Add(key, [&target](const std::string& id, const MaxErrorInfo& error, const MaxAdInfo& info) {
            if (target.HasSubscribers())
                target(id, error.ToString(), ToOrvantaAdInfo(info, id));
        });
    };
    sdk.OnSdkInitialized.Add(key, [this] {
        if (OnSdkInitializedEvent.HasSubscribers())
            OnSdkInitializedEvent();
    });
    ad(sdk.OnBannerLoaded, OnBannerAdLoadedEvent);
    ad(sdk.OnBannerClicked, OnBannerAdClickedEvent);
    error(sdk.OnBannerLoadFailed, OnBannerAdLoadFailedEvent);
    ad(sdk.OnBannerRevenuePaid, OnBannerAdRevenuePaidEvent);
    ad(sdk.OnInterstitialLoaded, OnInterstitialAdLoadedEvent);
    // Subscribed by hand because this event also carries the code's name, which the error helper
    // does not pass on.
    sdk.OnInterstitialLoadFailed.Add(key, [this](const std::string& id, const MaxErrorInfo& info) {
        if (OnInterstitialAdLoadFailedEvent.HasSubscribers())
            OnInterstitialAdLoadFailedEvent(id, sdks::mediation::ToString(info.Code), info.ToString());
    });
    ad(sdk.OnInterstitialDisplayed, OnInterstitialAdDisplayedEvent);
    displayFailed(sdk.OnInterstitialDisplayFailed, OnInterstitialAdDisplayFailedEvent);
    ad(sdk.OnInterstitialClicked, OnInterstitialAdClickedEvent);
    ad(sdk.OnInterstitialHidden, OnInterstitialAdHiddenEvent);
    ad(sdk.OnInterstitialRevenuePaid, OnInterstitialAdRevenuePaidEvent);
    ad(sdk.OnRewardedLoaded, OnRewardedAdLoadedEvent);
    error(sdk.OnRewardedLoadFailed, OnRewardedAdLoadFailedEvent);
    ad(sdk.OnRewardedDisplayed, OnRewardedAdDisplayedEvent);
    displayFailed(sdk.OnRewardedDisplayFailed, OnRewardedAdDisplayFailedEvent);
    ad(sdk.OnRewardedClicked, OnRewardedAdClickedEvent);
    ad(sdk.OnRewardedHidden, OnRewardedAdHiddenEvent);
    // The reward's label and amount are dropped here; listeners get only the ad-unit id and the
    // ad.
    sdk.OnRewardedReceivedReward.Add(
        key, [this](const std::string& id, const std::string&, int, const MaxAdInfo& info) {
            if (OnRewardedAdReceivedRewardEvent.HasSubscribers())
                OnRewardedAdReceivedRewardEvent(id, ToOrvantaAdInfo(info, id));
        });
    ad(sdk.OnRewardedRevenuePaid, OnRewardedAdRevenuePaidEvent);
}

bool MaxSdkProvider::IsTablet() {
    return MaxAds::IsTablet();
}
void MaxSdkProvider::SetDoNotSell(bool doNotSell) {
    MaxAds::SetDoNotSell(doNotSell);
}
void MaxSdkProvider::SetVerboseLogging(bool enabled) {
    MaxAds::SetVerboseLogging(enabled);
}
void MaxSdkProvider::SetSdkKey(const std::string& key) {
    MaxAds::SetSdkKey(key);
}
void MaxSdkProvider::SetUserId(const std::string& userId) {
    MaxAds::SetUserId(userId);
}
void MaxSdkProvider::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    MaxAds::SetTestDeviceAdvertisingIdentifiers(ids);
}
// The parameter is set first so that it is already in place when the SDK starts.
void MaxSdkProvider::InitializeSdk() {
    MaxAds::SetExtraParameter("use_legacy_safe_area", "true");
    MaxAds::InitializeSdk();
}
void MaxSdkProvider::SetMuted(bool muted) {
    MaxAds::SetMuted(muted);
}
void MaxSdkProvider::SetHasUserConsent(bool consent) {
    MaxAds::SetHasUserConsent(consent);
}
void MaxSdkProvider::SetExtraParameter(const std::string& key, const std::string& value) {
    MaxAds::SetExtraParameter(key, value);
}
void MaxSdkProvider::SetInterstitialExtraParameter(const std::string& adUnit, const std::string& key,
                                                   const std::string& value) {
    MaxAds::SetInterstitialExtraParameter(adUnit, key, value);
}
void MaxSdkProvider::ShowMaxMediationDebugger() {
    MaxAds::ShowMediationDebugger();
}
void MaxSdkProvider::LoadRewardedAd(const std::string& adUnit) {
    MaxAds::LoadRewardedAd(adUnit);
}
bool MaxSdkProvider::IsRewardedAdReady(const std::string& adUnit) {
    return MaxAds::IsRewardedAdReady(adUnit);
}
void MaxSdkProvider::ShowRewardedAd(const std::string& adUnit) {
    MaxAds::ShowRewardedAd(adUnit);
}
void MaxSdkProvider::LoadInterstitial(const std::string& adUnit) {
    MaxAds::LoadInterstitial(adUnit);
}
bool MaxSdkProvider::IsInterstitialReady(const std::string& adUnit) {
    return MaxAds::IsInterstitialReady(adUnit);
}
void MaxSdkProvider::ShowInterstitial(const std::string& adUnit) {
    MaxAds::ShowInterstitial(adUnit);
}
// Goes through the checked conversion, so a position outside the enum still creates a banner, at
// the bottom centre.
void MaxSdkProvider::CreateBanner(const std::string& adUnit, AdViewPosition position) {
    MaxAds::CreateBanner(adUnit, ToMaxAdViewPosition(position));
}
void MaxSdkProvider::SetBannerWidth(const std::string& adUnit, float width) {
    MaxAds::SetBannerWidth(adUnit, width);
}
void MaxSdkProvider::ShowBanner(const std::string& adUnit) {
    MaxAds::ShowBanner(adUnit);
}
void MaxSdkProvider::HideBanner(const std::string& adUnit) {
    MaxAds::HideBanner(adUnit);
}
void MaxSdkProvider::SetBannerPlacement(const std::string& adUnit, const std::string& placement) {
    MaxAds::SetBannerPlacement(adUnit, placement);
}
void MaxSdkProvider::SetBannerBackgroundColor(const std::string& adUnit, Ads::OrvantaAdsColor color) {
    // The components are passed in the order red, green, blue, alpha, which the SDK's colour type
    // must match because they are not named here.
    MaxAds::SetBannerBackgroundColor(adUnit, {color.R, color.G, color.B, color.A});
}

}  // namespace Orvanta::AdsEngine::Max
