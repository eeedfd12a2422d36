#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/IAdsInterstitialPopup.h"
#include "ads/RewardResult.h"
#include "core/tools/IAdsSessionState.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "platform/analytics/AdInfo.h"
#include "platform/consent/IConsentAdsController.h"

namespace Orvanta::Ads {

// The program's view of advertising. The session tracking reads its two state flags through the core's
// IAdsSessionState; the consent platforms gate and start advertising through IConsentAdsController.
class IAdsController : public Core::Tools::IAdsSessionState, public Legal::IConsentAdsController {
  public:
    using Core::Tools::IAdsSessionState::IsInternalInitialized;
    using BoolGetter = std::function<bool()>;
    using PopupGetter = std::function<std::shared_ptr<IAdsInterstitialPopup>()>;
    using AdTypeConditions = std::function<std::map<AdType, bool>()>;

    // --- Events. The shown, closed and impression events are raised on the main thread; a shown or
    // impression event of an ad comes before its closed event. The music pauses on them. ---
    // Raised with the new state when the banner is enabled or disabled.
    virtual engine::Event<bool>& OnBannerEnableChange() = 0;
    engine::Event<const AdInfo&>& OnBannerImpressionTracked() { return _bannerImpressionTracked; }
    // The ad and its placement.
    engine::Event<const AdInfo&, const std::string&>& OnInterstitialImpressionTracked() {
        return _interstitialImpressionTracked;
    }
    engine::Event<const AdInfo&, const std::string&>& OnRewardedImpressionTracked() {
        return _rewardedImpressionTracked;
    }
    engine::Event<const AdInfo&>& OnBannerLoaded() { return _bannerLoaded; }
    engine::Event<const AdInfo&>& OnInterstitialLoaded() { return _interstitialLoaded; }
    engine::Event<const AdInfo&>& OnRewardedLoaded() { return _rewardedLoaded; }
    // Raised on the main thread just before an interstitial or a rewarded advertisement shows, and after it
    // closed or failed to show; a listener that paused on the first resumes on the second.
    engine::Event<>& OnBeforeInterstitialShow() { return _beforeInterstitialShow; }
    engine::Event<>& OnBeforeRewardShow() { return _beforeRewardShow; }
    engine::Event<>& OnRewardedReward() { return _rewardedReward; }
    engine::Event<>& OnAfterInterstitialShow() { return _afterInterstitialShow; }
    engine::Event<>& OnAfterRewardShow() { return _afterRewardShow; }
    engine::Event<const AdInfo&>& OnBannerShown() { return _bannerShown; }
    engine::Event<const AdInfo&>& OnInterstitialShown() { return _interstitialShown; }
    engine::Event<const AdInfo&>& OnRewardedShown() { return _rewardedShown; }
    engine::Event<const AdInfo&>& OnInterstitialExpired() { return _interstitialExpired; }
    engine::Event<const AdInfo&>& OnRewardedExpired() { return _rewardedExpired; }
    engine::Event<const AdInfo&>& OnInterstitialClosed() { return _interstitialClosed; }
    engine::Event<const AdInfo&>& OnRewardedClosed() { return _rewardedClosed; }

    // --- State ---
    virtual bool IsPreInitialized() const = 0;
    virtual bool IsAdsRequested() const = 0;
    virtual bool IsBannerEnabled() const = 0;
    virtual bool IsInterEnabled() const = 0;
    virtual bool IsRewardEnabled() const = 0;
    virtual bool IsInterLoadAlways() const = 0;
    virtual bool IsInterPlaying() const = 0;
    virtual bool IsRewardPlaying() const = 0;
    virtual std::string CurrentInterstitialPlacement() const = 0;
    virtual std::string CurrentRewardedPlacement() const = 0;

    // --- Start-up (InternalInitialize, ActivateAds, SetConsentState, SetCheckGoogleConsent: the consent
    // interface) ---
    virtual void Initialize() = 0;
    // Switches interstitials and the banner on or off.
    virtual void OnAdsChanged(bool enabled) = 0;
    virtual void RecacheAds() = 0;

    // --- Rewarded advertisements ---
    virtual bool IsRewardedReady() = 0;
    // Shows a rewarded advertisement when the ad rules allow it and calls closeCallback exactly once: at once
    // with DisabledVideo when consent refuses, rewarded ads are off or not initialised, NoInternet without a
    // connection, NotReady when none is loaded or none could show; otherwise when it closes, Finished when
    // the reward was earned, else Canceled.
    virtual void ShowRewarded(std::string_view placement,
                              std::function<void(RewardResult)> closeCallback) = 0;
    // Shows whichever of a rewarded advertisement and an interstitial pays more, and calls back exactly once
    // with how it ended.
    virtual void ShowRewardedOrInter(std::string_view placement,
                                     std::function<void(RewardResult)> callback) = 0;

    // --- Interstitial settings ---
    virtual void SetInterCustomCacheCondition(BoolGetter getter) = 0;
    virtual void SetRewardResetInterDelay(bool isReset) = 0;
    // The pause in seconds between two interstitials for every placement without a pause of its own; a
    // negative delay is kept as 0.
    virtual void SetDefaultInterstitialDelay(int delay) = 0;
    virtual void SetExpireInterstitialTime(int time) = 0;
    virtual void SetExpireRewardTime(int time) = 0;
    virtual void SetCustomStartInterCheckGetter(BoolGetter getter) = 0;
    virtual void SetCustomInterDelayOnStart(int interDelayOnStart) = 0;
    virtual void SetCustomInterstitialDelays(std::string_view placement, int delay) = 0;
    virtual void SetCustomInterstitialPlaceActive(std::string_view placement, bool isActive) = 0;
    virtual void ClearCustomInterstitialPlacementsActive() = 0;
    virtual void SetCustomRewardOrInterCondition(AdTypeConditions getter) = 0;
    virtual void SetBeforeInterPopupShower(PopupGetter getter) = 0;

    // --- Interstitials ---
    virtual bool IsInterstitialReady(std::string_view placement) = 0;
    virtual bool IsInterReadyByConditions(std::string_view placement) = 0;
    virtual bool IsInterReadyByPlatform(std::string_view placement) = 0;
    virtual bool IsPlacementInterstitialActive(std::string_view placement) const = 0;
    virtual int GetPlacementDelay(std::string_view placement) const = 0;
    // Shows an interstitial of the placement when the controller allows one, and says whether it started.
    // closeCallback (may be empty) is called exactly once: with true when the shown interstitial closes, or
    // with false when none showed; a consent gate that answers false takes it over.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                                  bool withPopup) = 0;
    // The same through the second, static interstitial path only.
    virtual bool ShowStaticInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                                        bool withPopup) = 0;
    virtual bool IsReadyToCacheInterstitial() const = 0;
    virtual void SetInterLoadAlways(bool isEnabled) = 0;
    virtual void SetStaticInterstitialEnabled(
        bool isEnabled, std::map<std::string, int, std::less<>> placementsWithDelay) = 0;

    // --- The banner ---
    // SetWindowsHidden (IConsentAdsController) is the windows' permission for the banner: the window manager
    // passes the IsShowBanner flag of the window that is or becomes topmost after every open, close and
    // replace; a changed value updates the banner.
    virtual void SetBannerActive(bool active) = 0;
    virtual void SetReadyToShowBanner(bool ready) = 0;
    virtual void SetCustomEnableBanner(BoolGetter getter) = 0;
    virtual void SetBannerBackground(engine::Color color) = 0;
    // The banner's height in the units of a canvas that is canvasHeight units high.
    virtual float GetBannerHeight(float canvasHeight) const = 0;
    virtual void UpdateBanner() = 0;
    virtual void SetBannerHiddenCauseFullScreenAds(bool value) = 0;
    // Seconds after a rewarded advertisement before an interstitial; 0 or less for none.
    virtual void SetAfterRewardInterDelay(int delay) = 0;

  private:
    engine::Event<const AdInfo&> _bannerImpressionTracked;
    engine::Event<const AdInfo&, const std::string&> _interstitialImpressionTracked;
    engine::Event<const AdInfo&, const std::string&> _rewardedImpressionTracked;
    engine::Event<const AdInfo&> _bannerLoaded;
    engine::Event<const AdInfo&> _interstitialLoaded;
    engine::Event<const AdInfo&> _rewardedLoaded;
    engine::Event<> _beforeInterstitialShow;
    engine::Event<> _beforeRewardShow;
    engine::Event<> _rewardedReward;
    engine::Event<> _afterInterstitialShow;
    engine::Event<> _afterRewardShow;
    engine::Event<const AdInfo&> _bannerShown;
    engine::Event<const AdInfo&> _interstitialShown;
    engine::Event<const AdInfo&> _rewardedShown;
    engine::Event<const AdInfo&> _interstitialExpired;
    engine::Event<const AdInfo&> _rewardedExpired;
    engine::Event<const AdInfo&> _interstitialClosed;
    engine::Event<const AdInfo&> _rewardedClosed;
};

}  // namespace Orvanta::Ads
