/*
 * Sets the contract between the ad engine and the mediation SDK: commands go in as virtual calls,
 * mostly keyed by ad-unit id, and results come back through the public events of the same object.
 * Load and show calls return nothing, so a caller subscribes to the matching events to learn the
 * outcome, while the readiness checks answer directly. The events are members of the interface
 * itself, so an implementation only has to raise them.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/base/OrvantaAdsColor.h"
#include "engine/event/Event.h"
#include "platform/analytics/AdInfo.h"

namespace Orvanta::AdsEngine::Applovin {

// Where a banner sits on the screen.
enum class AdViewPosition {
    // The numeric values matter: ToMaxAdViewPosition casts them straight to the SDK's enum, so
    // TopLeft must stay 0 and BottomRight 8, with the order between them unchanged.
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// The mediation SDK as the ad engine sees it: its calls, and events that carry the engine's AdInfo. Events
// come on the thread the SDK delivers them on; handlers may be added and removed from any thread.
class IMaxSdkProvider {
  public:
    using AdEvent = engine::Event<const std::string&, const Ads::AdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const std::string&>;
    // Ad-unit id, error-code name, error text.
    using CodedErrorEvent = engine::Event<const std::string&, const std::string&, const std::string&>;
    // Ad-unit id, error text, the ad.
    using DisplayFailedEvent = engine::Event<const std::string&, const std::string&, const Ads::AdInfo&>;

    // Virtual so that deleting through the interface runs the implementation's destructor, where
    // MaxSdkProvider removes its SDK handlers.
    virtual ~IMaxSdkProvider() = default;

    virtual bool IsTablet() = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnit, const std::string& key,
                                               const std::string& value) = 0;
    virtual void ShowMaxMediationDebugger() = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;
    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
    virtual void CreateBanner(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnit, float width) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void SetBannerPlacement(const std::string& adUnit, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Ads::OrvantaAdsColor color) = 0;

    // MaxSdkProvider's SDK handlers hold references to these members, so the handlers must be gone
    // before the provider is.
    engine::Event<> OnSdkInitializedEvent;
    AdEvent OnBannerAdLoadedEvent;
    AdEvent OnBannerAdClickedEvent;
    // Carries the ad-unit id and the error text only; the interstitial counterpart also names the
    // error code.
    ErrorEvent OnBannerAdLoadFailedEvent;
    AdEvent OnBannerAdRevenuePaidEvent;
    AdEvent OnInterstitialAdLoadedEvent;
    CodedErrorEvent OnInterstitialAdLoadFailedEvent;
    AdEvent OnInterstitialAdDisplayedEvent;
    // Unlike a failed load, a failed display has an ad to describe, so its AdInfo comes along.
    DisplayFailedEvent OnInterstitialAdDisplayFailedEvent;
    AdEvent OnInterstitialAdClickedEvent;
    AdEvent OnInterstitialAdHiddenEvent;
    AdEvent OnInterstitialAdRevenuePaidEvent;
    AdEvent OnRewardedAdLoadedEvent;
    ErrorEvent OnRewardedAdLoadFailedEvent;
    AdEvent OnRewardedAdDisplayedEvent;
    DisplayFailedEvent OnRewardedAdDisplayFailedEvent;
    AdEvent OnRewardedAdClickedEvent;
    AdEvent OnRewardedAdHiddenEvent;
    // Tells that a reward was earned and for which ad, but not the reward's label or amount.
    AdEvent OnRewardedAdReceivedRewardEvent;
    AdEvent OnRewardedAdRevenuePaidEvent;
};

}  // namespace Orvanta::AdsEngine::Applovin
