#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/IAdsController.h"
#include "ads/IAdsDisableService.h"
#include "ads/base/IFacadePlatform.h"
#include "core/tools/IAdsSessionState.h"
#include "engine/di/IObjectResolver.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Ads {

// The ads controller: it decides whether interstitial, rewarded and banner ads may show, shows them through
// its platform and re-raises what the platform's hub reports. It never talks to an ad network itself.
//
// Collaborators arrive after construction: the last IFacadePlatform and IAdsDisableService registered, or,
// where none is, a platform that has no ads and a switch that is never in force, so a controller without an
// ad platform never initialises and answers every request as nothing shown. Injection ends with the start
// call (the platform learns the controller, the hub's events are relayed), once per controller; a
// controller that another registration replaced is never resolved, so never started.
//
// Interstitials: a placement passes the conditions (IsInterReadyByConditions) or the static path's, then
// the platform's readiness; one show is under way at a time; a 2-second watchdog abandons a show that the
// platform never reports as shown. Each caller's callback comes exactly once. Times are local
// DateTime::Now(), differences in seconds.
class AdsDefaultController : public IAdsController, public engine::di::IInjectable {
  public:
    using Interfaces =
        std::tuple<IAdsController, Core::Tools::IAdsSessionState, Legal::IConsentAdsController>;

    static constexpr std::string_view INTERSTITIAL_EXPIRE_CALLBACK = "inter_expire_callback";
    static constexpr std::string_view REWARD_EXPIRE_CALLBACK = "reward_expire_callback";
    static constexpr std::string_view NO_ADS_TEMPORARY_DISABLING_KEY = "no_ads_temporary_disabling";
    static constexpr int kStartingInterstitialDelay = 30;
    // Seconds the platform has to report an interstitial as shown.
    static constexpr float kInterstitialWatchdog = 2.0f;

    AdsDefaultController();
    ~AdsDefaultController() override;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    // Puts the collaborators in place, then makes the start call (once).
    void Inject(std::shared_ptr<Base::IFacadePlatform> platform,
                std::shared_ptr<IAdsDisableService> adsDisableService);

    // The further events of the hub.
    engine::Event<const AdInfo&>& OnBannerClicked() { return _bannerClicked; }
    engine::Event<const AdInfo&>& OnInterstitialClicked() { return _interstitialClicked; }
    engine::Event<const AdInfo&>& OnRewardedClicked() { return _rewardedClicked; }
    engine::Event<const std::string&>& OnBannerFailed() { return _bannerFailed; }
    engine::Event<const std::string&>& OnInterstitialFailed() { return _interstitialFailed; }
    engine::Event<const std::string&>& OnRewardedFailed() { return _rewardedFailed; }

    // --- State ---
    bool IsInternalInitialized() const override { return _isInternalInitialized; }
    bool IsPreInitialized() const override { return _isPreInitialized; }
    bool IsAdsRequested() const override { return _isAdsRequested; }
    bool IsHideApplicationByAds() const override { return _isHideApplicationByAds; }
    bool IsBannerEnabled() const override { return _isBannerEnabled; }
    bool IsInterEnabled() const override { return _isInternalInitialized && _isInterEnabled; }
    bool IsRewardEnabled() const override { return _isInternalInitialized && _isRewardEnabled; }
    bool IsInterLoadAlways() const override { return _isInterLoadAlways; }
    bool IsInterPlaying() const override { return _isInterPlaying; }
    bool IsRewardPlaying() const override { return _isRewardPlaying; }
    std::string CurrentInterstitialPlacement() const override;
    std::string CurrentRewardedPlacement() const override;
    bool IsReadyToShowBanner() const { return _isReadyToShowBanner; }
    bool IsBannerVisible() const { return _isBannerVisible; }
    int InterstitialExpireTime() const { return _interstitialExpireTime; }
    int RewardExpireTime() const { return _rewardExpireTime; }
    int DefaultInterstitialDelay() const { return _defaultInterstitialInterval; }
    Base::IFacadePlatform& GetPlatform() const { return *_platform; }
    IAdsDisableService& AdsDisableService() const { return *_adsDisableService; }

    // The stored date until which ads are switched off ("no_ads_temporary_disabling"); the minimum date
    // when absent. A write saves the preferences at once.
    static engine::DateTime DisableAdsForDateTime();
    static void SetDisableAdsForDateTime(engine::DateTime until);

    // --- Start-up ---
    // Once: starts the platform, hands it the expiry times, updates the banner on every change of the
    // disable switch.
    void Initialize() override;
    // Waits, a frame at a time, until Initialize has run, then starts the platform's networks once.
    void InternalInitialize() override;
    engine::Event<>& OnInternalInitialize() override { return _onInternalInitialize; }
    // Once initialised and not yet started, starts ads: OnAdsChanged(true).
    void ActivateAds() override;
    void OnAdsChanged(bool enabled) override;
    void RecacheAds() override;
    void SetCheckGoogleConsent(ConsentGate gate) override { _checkCanShowGoogleConsent = std::move(gate); }
    void SetConsentState(bool isGranted) override;

    // --- Rewarded advertisements ---
    bool IsRewardedReady() override;
    void ShowRewarded(std::string_view placement, std::function<void(RewardResult)> closeCallback) override;
    void ShowRewardedOrInter(std::string_view placement, std::function<void(RewardResult)> callback) override;
    void SetCustomRewardOrInterCondition(AdTypeConditions getter) override {
        _customRewardOrInterCondition = std::move(getter);
    }

    // --- Interstitial settings ---
    void SetInterCustomCacheCondition(BoolGetter getter) override {
        _customInterCacheCondition = std::move(getter);
    }
    void SetRewardResetInterDelay(bool isReset) override { _isRewardResetInterDelay = isReset; }
    void SetDefaultInterstitialDelay(int delay) override {
        _defaultInterstitialInterval = delay < 0 ? 0 : delay;
    }
    void SetCustomStartInterCheckGetter(BoolGetter getter) override {
        _customInterStartCheckGetter = std::move(getter);
    }
    void SetCustomInterDelayOnStart(int interDelayOnStart) override {
        _interstitialDelayOnStart = interDelayOnStart < 0 ? 0 : interDelayOnStart;
    }
    void SetCustomInterstitialDelays(std::string_view placement, int delay) override;
    void SetTimerPlacementNameForCustomPlacement(std::string_view interPlacement,
                                                 std::string_view timerPlacement);
    void SetCustomInterstitialPlaceActive(std::string_view placement, bool isActive) override;
    void ClearCustomInterstitialPlacementsActive() override { _customInterstitialPlacementActive.clear(); }
    void SetBeforeInterPopupShower(PopupGetter getter) override {
        _beforeInterPopupShower = std::move(getter);
    }
    void SetAfterRewardInterDelay(int delay) override { _afterRewardInterDelay = delay; }
    void SetInterLoadAlways(bool isEnabled) override { _isInterLoadAlways = isEnabled; }
    void SetStaticInterstitialEnabled(bool isEnabled,
                                      std::map<std::string, int, std::less<>> placementsWithDelay) override;

    // --- Interstitials ---
    bool IsInterstitialReady(std::string_view placement) override;
    bool IsInterReadyByConditions(std::string_view placement) override;
    bool IsStaticInterReadyByConditions(std::string_view placement);
    bool IsInterReadyByPlatform(std::string_view placement) override;
    bool IsPlacementInterstitialActive(std::string_view placement) const override;
    int GetPlacementDelay(std::string_view placement) const override;
    bool IsReadyToCacheInterstitial() const override;
    bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                          bool withPopup) override;
    bool ShowStaticInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                                bool withPopup) override;
    // Restarts the timer of the placement (the shared timer "" for a placement without an own interval).
    void ChangeLastInterstitialTime(std::string_view placement);
    void ChangeLastInterstitialTimeAllPlacements();
    void ChangeLastRewardedTime();

    // --- The banner ---
    void SetBannerActive(bool active) override;
    void SetReadyToShowBanner(bool ready) override;
    void SetCustomEnableBanner(BoolGetter getter) override;
    void SetBannerHiddenCauseFullScreenAds(bool value) override;
    void SetWindowsHidden(bool hidden) override;
    void SetBannerBackground(engine::Color color) override;
    float GetBannerHeight(float canvasHeight) const override;
    void UpdateBanner() override;
    engine::Event<bool>& OnBannerEnableChange() override { return _onBannerEnableChange; }

    // --- Expiry ---
    // A negative time is kept as -1: no expiry.
    void SetExpireInterstitialTime(int time) override;
    void SetExpireRewardTime(int time) override;
    void ActivateAdsExpireLogic();

  protected:
    // The seven banner conditions: whether the banner should be visible now.
    bool BannerShouldBeVisible() const;
    // Stores the visible state and shows or hides the platform's banner; false when it was already so.
    bool ApplyBannerVisible(bool visible);
    bool IsInterStartCheckPassed() const {
        return !_customInterStartCheckGetter || _customInterStartCheckGetter();
    }
    bool IsBannerWindowsAllowed() const { return _isWindowsHidden; }

  private:
    struct InterstitialRequest;
    using ShowFunction = bool (Base::IFacadePlatform::*)(std::string_view, std::function<void()>);

    void Start();
    void SubscribeToHub(Base::Services::AdEventService& hub);
    engine::Task<> WaitAndInitializePlatform();
    bool AskConsent(std::function<void(bool)> callback) const;
    bool ShowInterstitialByPaths(std::string_view placement, std::function<void(bool)> closeCallback,
                                 bool withPopup, bool normalPath);
    bool BaseShow(std::string_view placement, std::function<void(bool)> callback, bool withPopup,
                  bool rewarded, ShowFunction show);
    void ActualShow(const std::shared_ptr<InterstitialRequest>& request);
    void OnInterstitialShowClosed(const std::shared_ptr<InterstitialRequest>& request);
    void OnInterstitialWatchdog(const std::shared_ptr<InterstitialRequest>& request);
    bool TryRewarded(std::string_view placement, std::function<void(RewardResult)>& callback);
    bool TryInterstitialForReward(std::string_view placement, std::function<void(RewardResult)>& callback);
    bool IsAllowedByRewardOrInterCondition(AdType type) const;
    bool PassesCommonInterConditions() const;
    bool PassesDelayOnStart() const;
    engine::DateTime LastInterstitialTime(std::string_view placement, bool hasOwnInterval) const;
    std::string GetTimerPlacement(std::string_view placement) const;
    void SetCurrentInterstitialPlacement(std::string_view placement);
    void SetCurrentRewardedPlacement(std::string_view placement);

    std::shared_ptr<Base::IFacadePlatform> _platform;
    std::shared_ptr<IAdsDisableService> _adsDisableService;
    bool _started = false;
    std::vector<std::function<void()>> _unsubscribe;

    // Written by the hub's relay, possibly on an ad network's thread.
    std::atomic<bool> _isInternalInitialized = false;
    std::atomic<bool> _isInterPlaying = false;
    std::atomic<bool> _isRewardPlaying = false;
    // An impression or shown event came since the current show started.
    std::atomic<bool> _interSeen = false;
    std::atomic<bool> _rewardSeen = false;
    // The placements are read by the impression relay on the raising thread.
    mutable std::mutex _placementMutex;
    std::string _currentInterstitialPlacement;
    std::string _currentRewardedPlacement;

    bool _isPreInitialized = false;
    bool _isAdsRequested = false;
    bool _isHideApplicationByAds = false;
    bool _isReadyToShowBanner = false;
    bool _isBannerEnabled = true;
    bool _isInterEnabled = true;
    bool _isRewardEnabled = true;
    bool _isBannerActive = false;
    bool _isBannerVisible = false;
    bool _isWindowsHidden = true;
    bool _isBannerHiddenCauseFullScreenAds = false;
    BoolGetter _customBannerEnable;
    bool _isInterPlayRequested = false;
    bool _isInterLoadAlways = false;
    bool _isStaticInterEnabled = true;
    bool _internalInitStarted = false;
    bool _initStarted = false;
    bool _isAdsStarted = false;
    AdSettings _adSettings;
    BoolGetter _customInterCacheCondition;
    PopupGetter _beforeInterPopupShower;
    int _defaultInterstitialInterval = kStartingInterstitialDelay;
    bool _isRewardResetInterDelay = false;
    std::optional<int> _interstitialDelayOnStart;
    BoolGetter _customInterStartCheckGetter;
    ConsentGate _checkCanShowGoogleConsent;
    engine::DateTime _requestAdsTime;
    std::map<std::string, std::string, std::less<>> _customTimersPlacements;
    std::map<std::string, int, std::less<>> _customInterstitialDelays;
    std::map<std::string, int, std::less<>> _customStaticInterstitialDelays;
    std::map<std::string, bool, std::less<>> _customInterstitialPlacementActive;
    std::map<std::string, bool, std::less<>> _customStaticInterstitialPlacementActive;
    std::map<std::string, engine::DateTime, std::less<>> _lastInterstitialTime;
    engine::DateTime _lastRewardedTime = engine::DateTime::MinValue;
    AdTypeConditions _customRewardOrInterCondition;
    int _interstitialExpireTime = 3600;
    int _rewardExpireTime = 3600;
    int _afterRewardInterDelay = 0;
    std::shared_ptr<InterstitialRequest> _interstitialRequest;

    engine::Event<bool> _onBannerEnableChange;
    engine::Event<> _onInternalInitialize;
    engine::Event<const AdInfo&> _bannerClicked;
    engine::Event<const AdInfo&> _interstitialClicked;
    engine::Event<const AdInfo&> _rewardedClicked;
    engine::Event<const std::string&> _bannerFailed;
    engine::Event<const std::string&> _interstitialFailed;
    engine::Event<const std::string&> _rewardedFailed;
};

}  // namespace Orvanta::Ads
