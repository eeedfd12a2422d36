/*
 * Shows rewarded ads, or an interstitial in their place, and decides when the banner is on screen.
 * A rewarded request passes consent, start-up and readiness checks in turn, then goes to the
 * platform, whose close and reward callbacks settle the result. The choice between the two kinds
 * of ad compares platform prices and offers one caller callback to each attempt in turn. The
 * setters for the banner's conditions store a value and leave the decision to a shared update,
 * which does nothing until the controller is initialised and ads are requested.
 */
#include <memory>
#include <utility>

#include "ads/AdsDefaultController.h"
#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Ads {

using Analytics::AnalyticsManager;
using Core::Tools::MainTimer;
using Core::Tools::NetworkConnectionChecker;

namespace {

AdState MissingState(bool connected) {
    return connected ? AdState::not_loaded : AdState::no_internet;
}

}  // namespace

bool AdsDefaultController::IsRewardedReady() {
    return _isInternalInitialized && _isRewardEnabled && NetworkConnectionChecker::IsConnectionReachable() &&
           _platform->IsRewardedReady();
}

void AdsDefaultController::ShowRewarded(std::string_view placement,
                                        std::function<void(RewardResult)> closeCallback) {
    // Borrows closeCallback by reference, so it serves only the early refusals; once the callback
    // is moved out below, results go through finish.
    auto answer = [&closeCallback](RewardResult result) {
        if (closeCallback)
            closeCallback(result);
    };
    if (!AskConsent(nullptr) || !_isInternalInitialized)
        return answer(RewardResult::DisabledVideo);
    SetCurrentRewardedPlacement(placement);
    if (!_isRewardEnabled)
        return answer(RewardResult::DisabledVideo);
    const bool ready = IsRewardedReady();
    const bool connected = NetworkConnectionChecker::IsConnectionReachable();
    AnalyticsManager::SendRewardedPotential(placement, ready ? AdState::success : MissingState(connected));
    if (!connected)
        return answer(RewardResult::NoInternet);
    if (!ready)
        return answer(RewardResult::NotReady);

    _isHideApplicationByAds = true;
    OnBeforeRewardShow().Invoke();
    // Cleared for this show, so that a mark left by an earlier ad cannot make this one count as
    // seen.
    _rewardSeen = false;
    auto earned = std::make_shared<bool>(false);
    auto callback = std::make_shared<std::function<void(RewardResult)>>(std::move(closeCallback));
    // Empties the shared callback before calling it, so a second finish, or one made from inside
    // the callback, does nothing and the caller hears one result.
    auto finish = [callback](RewardResult result) {
        if (auto once = std::exchange(*callback, nullptr))
            once(result);
    };
    auto onReward = [this, earned] {
        *earned = true;
        OnRewardedReward().Invoke();
    };
    // A close with neither a reward nor a shown or impression event is a display failure.
    auto onClose = [this, earned, finish] {
        // Either sign is enough. A reward gives Finished, an ad seen without one gives Canceled,
        // and neither gives NotReady, which also leaves the last-shown times as they were.
        const bool shown = *earned || _rewardSeen;
        _isRewardPlaying = false;
        if (shown) {
            if (_isRewardResetInterDelay)
                ChangeLastInterstitialTime("");
            ChangeLastRewardedTime();
        }
        OnAfterRewardShow().Invoke();
        _isHideApplicationByAds = false;
        // Runs last, after the flags are reset and the after event is raised, so a callback that
        // starts another ad does not have its state overwritten by this close.
        finish(*earned ? RewardResult::Finished : shown ? RewardResult::Canceled : RewardResult::NotReady);
    };
    if (!_platform->ShowRewardedVideo(placement, onClose, onReward)) {
        _isHideApplicationByAds = false;
        OnAfterRewardShow().Invoke();
        finish(RewardResult::NotReady);
    }
}

bool AdsDefaultController::IsAllowedByRewardOrInterCondition(AdType type) const {
    if (!_customRewardOrInterCondition)
        return true;
    // Keeps the returned map alive while found points into it. A type missing from the map is
    // allowed: {Interstitial: false} blocks interstitials and leaves rewarded ads free.
    const auto conditions = _customRewardOrInterCondition();
    const auto found = conditions.find(type);
    return found == conditions.end() || found->second;
}

// Moves from the callback only when the show goes ahead; after false the caller still holds it for
// the next attempt.
bool AdsDefaultController::TryRewarded(std::string_view placement,
                                       std::function<void(RewardResult)>& callback) {
    if (!IsAllowedByRewardOrInterCondition(AdType::Rewarded))
        return false;
    if (IsRewardedReady()) {
        ShowRewarded(placement, std::move(callback));
        return true;
    }
    AnalyticsManager::SendRewardedPotential(placement,
                                            MissingState(NetworkConnectionChecker::IsConnectionReachable()));
    return false;
}

// True means BaseShow was given the request, not that an ad appeared: a failure from then on
// reaches the callback as NotReady or NoInternet, and ShowRewardedOrInter tries nothing else.
bool AdsDefaultController::TryInterstitialForReward(std::string_view placement,
                                                    std::function<void(RewardResult)>& callback) {
    if (!IsAllowedByRewardOrInterCondition(AdType::Interstitial))
        return false;
    if (!NetworkConnectionChecker::IsConnectionReachable()) {
        AnalyticsManager::SendInterstitialPotential(placement, AdState::no_internet);
        return false;
    }
    SetCurrentInterstitialPlacement(placement);
    auto rewardCallback = std::move(callback);
    BaseShow(
        placement,
        [rewardCallback](bool shown) {
            if (!rewardCallback)
                return;
            if (shown)
                rewardCallback(RewardResult::Finished);
            else
                rewardCallback(NetworkConnectionChecker::IsConnectionReachable() ? RewardResult::NotReady
                                                                                 : RewardResult::NoInternet);
        },
        false, true, &Base::IFacadePlatform::ShowInterstitial);
    return true;
}

void AdsDefaultController::ShowRewardedOrInter(std::string_view placement,
                                               std::function<void(RewardResult)> callback) {
    if (!AskConsent(nullptr) || !_isInternalInitialized) {
        if (callback)
            callback(RewardResult::DisabledVideo);
        return;
    }
    const double interPrice = _platform->GetInterstitialMaxPriceRevenue();
    const double rewardPrice = _platform->GetRewardedMaxPriceRevenue();
    bool started = false;
    // The dearer kind goes first, and || turns to the other only when the first returns false.
    // With 0.03 for the interstitial and 0.02 for the rewarded ad, the interstitial leads and the
    // replacement is reported; equal prices keep the rewarded ad first.
    if (interPrice > rewardPrice) {
        AnalyticsManager::SendRewardedReplacement(placement, rewardPrice, interPrice);
        started = TryInterstitialForReward(placement, callback) || TryRewarded(placement, callback);
    } else {
        started = TryRewarded(placement, callback) || TryInterstitialForReward(placement, callback);
    }
    if (!started && callback)
        callback(NetworkConnectionChecker::IsConnectionReachable() ? RewardResult::NoRewardNoInter
                                                                   : RewardResult::NoInternet);
}

void AdsDefaultController::SetBannerActive(bool active) {
    _isBannerActive = active;
    UpdateBanner();
}

void AdsDefaultController::SetReadyToShowBanner(bool ready) {
    _isReadyToShowBanner = ready;
    UpdateBanner();
}

void AdsDefaultController::SetCustomEnableBanner(BoolGetter getter) {
    _customBannerEnable = std::move(getter);
    UpdateBanner();
}

void AdsDefaultController::SetBannerHiddenCauseFullScreenAds(bool value) {
    _isBannerHiddenCauseFullScreenAds = value;
    UpdateBanner();
}

void AdsDefaultController::SetWindowsHidden(bool hidden) {
    if (hidden == _isWindowsHidden)
        return;
    _isWindowsHidden = hidden;
    UpdateBanner();
}

void AdsDefaultController::SetBannerBackground(engine::Color color) {
    _platform->SetBannerBackground(CustomColorEngineExtensions::ToOrvantaAdsColor(color));
}

float AdsDefaultController::GetBannerHeight(float canvasHeight) const {
    if (!_isBannerEnabled)
        return 0;
    // Scales screen pixels to canvas units: a 100-pixel banner on a screen 2000 pixels high, with
    // a canvas of 1000 units, is 50 units high.
    return _platform->GetBannerHeight() * canvasHeight /
           static_cast<float>(engine::App::Current().GetPlatform().screen.height);
}

bool AdsDefaultController::BannerShouldBeVisible() const {
    const bool disabledForTime = _adsDisableService->IsDisableAdsForTime();
    const bool custom = !_customBannerEnable || _customBannerEnable();
    // _isWindowsHidden acts as a permission here: the banner needs it true. An empty custom getter
    // counts as a yes.
    return _isBannerActive && _isWindowsHidden && _isBannerEnabled && _isReadyToShowBanner &&
           !_isBannerHiddenCauseFullScreenAds && !disabledForTime && custom;
}

bool AdsDefaultController::ApplyBannerVisible(bool visible) {
    // Passes on changes only, so repeated updates with the same outcome make no platform call.
    if (visible == _isBannerVisible)
        return false;
    _isBannerVisible = visible;
    if (visible)
        _platform->ShowBanner();
    else
        _platform->HideBanner();
    return true;
}

void AdsDefaultController::UpdateBanner() {
    if (!_isInternalInitialized || !_isAdsRequested)
        return;
    ApplyBannerVisible(BannerShouldBeVisible());
}

void AdsDefaultController::SetExpireInterstitialTime(int time) {
    // Every negative time becomes -1, the one value ActivateAdsExpireLogic tests for; 0 is kept
    // and passed on as a time.
    _interstitialExpireTime = time < 0 ? -1 : time;
    ActivateAdsExpireLogic();
}

void AdsDefaultController::SetExpireRewardTime(int time) {
    _rewardExpireTime = time < 0 ? -1 : time;
    ActivateAdsExpireLogic();
}

// Applies both settings, whichever setter called it. A setting of -1 drops its timer subscription,
// if there is one, instead of passing a time to the platform.
void AdsDefaultController::ActivateAdsExpireLogic() {
    if (_interstitialExpireTime != -1)
        _platform->SetInterstitialExpirationTime(_interstitialExpireTime);
    else if (MainTimer::ExistSubscription(INTERSTITIAL_EXPIRE_CALLBACK))
        MainTimer::Unsubscribe(INTERSTITIAL_EXPIRE_CALLBACK);
    if (_rewardExpireTime != -1)
        _platform->SetRewardedExpirationTime(_rewardExpireTime);
    else if (MainTimer::ExistSubscription(REWARD_EXPIRE_CALLBACK))
        MainTimer::Unsubscribe(REWARD_EXPIRE_CALLBACK);
}

}  // namespace Orvanta::Ads
