/*
 * Keeps the banner's visibility, its deferred load and its loading state in step. A load asked
 * while hidden is remembered and replayed by ShowBanner; otherwise it creates the banner and marks
 * it loading until a handler reports the result. The handlers use the state service unchecked, so
 * they must run after Initialize.
 */
#include "ads/engine/units/AMediationAdUnit.h"

#include "ads/IAdsController.h"

namespace Orvanta::AdsEngine {

void AMediationAdUnit::LoadBanner() {
    if (!AdsController() || !AdsController()->IsBannerEnabled() || !HasBanner())
        return;
    if (_isBannerHidden) {
        _bannerLoadPending = true;
        return;
    }
    // One load at a time: a second request is dropped, not queued.
    if (!StateService() || StateService()->IsLoading(AdType::Banner))
        return;
    CreateBanner();
    StateService()->SetLoading(AdType::Banner, true);
}

void AMediationAdUnit::ShowBanner() {
    if (!HasBanner())
        return;
    // Must be cleared before the replayed load, or LoadBanner would see a hidden banner and defer
    // itself again.
    _isBannerHidden = false;
    if (_bannerLoadPending) {
        _bannerLoadPending = false;
        LoadBanner();
    }
    ShowBannerInternal();
}

void AMediationAdUnit::HideBanner() {
    if (!HasBanner())
        return;
    _isBannerHidden = true;
    HideBannerInternal();
}

void AMediationAdUnit::SetBannerBackground(Ads::OrvantaAdsColor color) {
    if (HasBanner())
        SetBannerBackgroundInternal(color);
}

void AMediationAdUnit::HandleBannerLoaded(const Ads::AdInfo& info) {
    StateService()->MarkLoaded(AdType::Banner);
    Events().RaiseBannerLoaded(info);
}

void AMediationAdUnit::HandleBannerLoadFailed(const std::string& error) {
    StateService()->MarkLoadFailed(AdType::Banner);
    Events().RaiseBannerLoadFailed(error);
}

void AMediationAdUnit::HandleBannerShown(const Ads::AdInfo& info) {
    StateService()->MarkShown(AdType::Banner);
    Events().RaiseBannerShown(info);
}

// A click leaves the banner's state alone and only raises the event.
void AMediationAdUnit::HandleBannerClicked(const Ads::AdInfo& info) {
    Events().RaiseBannerClicked(info);
}

void AMediationAdUnit::HandleBannerImpression(const Ads::AdInfo& info) {
    Events().RaiseBannerImpressionTracked(info);
}

}  // namespace Orvanta::AdsEngine
