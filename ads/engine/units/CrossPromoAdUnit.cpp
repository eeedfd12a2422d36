/*
 * Serves interstitial and rewarded ads from the cross-promotion provider in place of a network. A
 * load stores the creative it gets, or null, and reports the result to the base handlers; a show
 * turns that creative into a view and forwards the view's events to the same handlers or straight
 * to the hub. A creative serves one show and is dropped when its view closes.
 */
#include "ads/engine/units/CrossPromoAdUnit.h"

#include "ads/engine/AdsEngineTexts.h"

namespace Orvanta::AdsEngine {
namespace {

constexpr const char* kNoCreative = "no cross-promotion creative";

}  // namespace

CrossPromoAdUnit::CrossPromoAdUnit(std::shared_ptr<CrossPromo::ICrossPromoSdkProvider> provider)
    : _provider(std::move(provider)) {}

std::string CrossPromoAdUnit::GetPlatformName() const {
    return std::string(Texts::kCrossPromoPlatform);
}

// Without a loaded creative the revenue is 0.
double CrossPromoAdUnit::GetRewardedMaxPriceRevenue() {
    return _rewardedCreative ? _rewardedCreative->Revenue() : 0;
}

double CrossPromoAdUnit::GetInterstitialMaxPriceRevenue() {
    return _interstitialCreative ? _interstitialCreative->Revenue() : 0;
}

void CrossPromoAdUnit::OnInternalInitialize() {
    _provider->Initialize(AdsController());
    // Reported as soon as the provider's Initialize returns, with no callback to wait for.
    OnSdkInitialized();
}

// Completes without loading or reporting anything; interstitials load through the overload with a
// price floor.
engine::Task<> CrossPromoAdUnit::LoadInterstitial() {
    co_return;
}

engine::Task<> CrossPromoAdUnit::LoadInterstitial(double floor) {
    // Taken before the wait, because the unit may be destroyed during it. Afterwards only this
    // local may be read until the check has passed.
    const auto self = Self();
    std::shared_ptr<CrossPromo::ICreativeData> creative = co_await _provider->LoadVideoCreative(floor);
    if (self.expired())
        co_return;
    // A null result also replaces the earlier creative, so a failed load leaves nothing to show.
    _interstitialCreative = std::move(creative);
    _additionalParams = _provider->GetAdditionalParams();
    if (_interstitialCreative)
        HandleInterstitialLoaded(_interstitialCreative->GetAdInfo(AdType::Interstitial));
    else
        HandleInterstitialLoadFailed(kNoCreative);
}

engine::Task<> CrossPromoAdUnit::LoadRewarded() {
    const auto self = Self();
    std::shared_ptr<CrossPromo::ICreativeData> creative = co_await _provider->LoadVideoCreative();
    if (self.expired())
        co_return;
    _rewardedCreative = std::move(creative);
    if (_rewardedCreative)
        HandleRewardedLoaded(_rewardedCreative->GetAdInfo(AdType::Rewarded));
    else
        HandleRewardedLoadFailed(kNoCreative);
}

// Works on its own copy, so the creative's info is not changed. The parameters come from the
// latest interstitial load, and only the shown, impression and closed events of interstitials
// carry them.
Ads::AdInfo CrossPromoAdUnit::WithAdditionalParams(Ads::AdInfo info) const {
    if (_additionalParams) {
        Analytics::EventParameters parameters;
        for (const auto& [key, value] : *_additionalParams)
            parameters.Add(key, value);
        info.AddCustomAnalyticsParameters(parameters);
    }
    return info;
}

void CrossPromoAdUnit::ShowInterstitialInternal() {
    // Without a creative the provider is not asked, and the null view takes the same failure path
    // as a view it could not give.
    _interstitialView = _interstitialCreative ? _provider->ShowInterstitial(_interstitialCreative) : nullptr;
    if (!_interstitialView) {
        HandleInterstitialShowFailed(kNoCreative);
        return;
    }
    // The callbacks hold this creative themselves, so they keep describing the ad on screen even
    // if a new load replaces the member.
    const auto creative = _interstitialCreative;
    _interstitialView->OnAppear().Add([this, creative] {
        const Ads::AdInfo info = WithAdditionalParams(creative->GetAdInfo(AdType::Interstitial));
        HandleInterstitialShown(info);
        // The view has no separate impression event, so its appearance counts as both the show and
        // the impression.
        Events().RaiseInterstitialImpressionTracked(info);
    });
    _interstitialView->OnClick().Add(
        [this, creative] { Events().RaiseInterstitialClicked(creative->GetAdInfo(AdType::Interstitial)); });
    _interstitialView->OnFailToPlay().Add(
        [this](const std::string& error) { HandleInterstitialShowFailed(error); });
    _interstitialView->OnClose().Add([this, creative] {
        const Ads::AdInfo info = WithAdditionalParams(creative->GetAdInfo(AdType::Interstitial));
        // Dropped before the close is handled, so a creative stored by a load that the close sets
        // off is not the one cleared.
        _interstitialCreative.reset();
        HandleInterstitialClosed(info);
    });
}

void CrossPromoAdUnit::ShowRewardedInternal() {
    _rewardedView = _provider->ShowRewardedVideo(_rewardedCreative);
    if (!_rewardedView || !_rewardedCreative) {
        HandleRewardedShowFailed(kNoCreative);
        return;
    }
    const auto creative = _rewardedCreative;
    _rewardedView->OnAppear().Add([this, creative] {
        const Ads::AdInfo info = creative->GetAdInfo(AdType::Rewarded);
        HandleRewardedShown(info);
        Events().RaiseRewardedImpressionTracked(info);
    });
    _rewardedView->OnClick().Add(
        [this, creative] { Events().RaiseRewardedClicked(creative->GetAdInfo(AdType::Rewarded)); });
    _rewardedView->OnFailToPlay().Add([this](const std::string& error) { HandleRewardedShowFailed(error); });
    // The reward only marks the state here and raises no event of its own.
    _rewardedView->OnGetReward().Add([this] { StateService()->MarkRewarded(AdType::Rewarded); });
    _rewardedView->OnClose().Add([this, creative] {
        _rewardedCreative.reset();
        // An exception from the close handling is logged here and does not travel back into the
        // view's event.
        try {
            HandleRewardedClosed(creative->GetAdInfo(AdType::Rewarded));
        } catch (const std::exception& error) {
            Log(std::string("[") + GetPlatformName() + "] rewarded close: " + error.what());
        }
    });
}

}  // namespace Orvanta::AdsEngine
