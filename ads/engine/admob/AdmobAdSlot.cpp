/*
 * Loads an AdMob ad and passes its events on to the handlers given at construction. Load requests
 * the ad, subscribes to its events and only then reports it as loaded. The event callbacks and the
 * suspended load hold the slot weakly, so whatever arrives after the slot is gone has no effect.
 */
#include "ads/engine/admob/AdmobAdSlot.h"

#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Orvanta::AdsEngine {

// A price of 2 500 000 gives 2.5; zero and negative prices both give 0.0001.
double PriceToRevenue(double price) {
    return price > 0 ? price / 1'000'000 : 0.0001;
}

double AdmobLoadTimeoutSeconds() {
    return RemoteConfig::RemoteConfigManager::GetInt(AdsEngineRemoteKey::ads_adunits_timeout);
}

engine::Task<> AdmobAdSlot::Load(AdUnitRequest request) {
    // The slot may be destroyed while the request is awaited, so no member may be touched after
    // the co_await until this pointer is checked.
    const std::weak_ptr<AdmobAdSlot*> self = _self;
    const std::string adUnitId = request.AdUnitId;
    _request = std::move(request);
    if (_ad && _ad->IsValid())
        _ad->Destroy();
    _ad.reset();
    std::shared_ptr<Admob::IAdmobAd> ad;
    if (_type == AdType::Rewarded)
        ad = co_await _provider->RequestRewardedVideo(adUnitId);
    else
        ad = co_await _provider->RequestInterstitial(adUnitId);
    if (self.expired())
        co_return;
    if (!ad || !ad->IsValid()) {
        _handlers.LoadFailed(std::string(Texts::kAdmobLoadFailed));
        co_return;
    }
    // Subscribing comes before the loaded handler, so a handler that shows the ad at once misses
    // none of its events.
    Subscribe(ad, adUnitId);
    _ad = ad;
    _handlers.Loaded(ad->GetAdInfo(adUnitId));
}

void AdmobAdSlot::Show() {
    if (_ad)
        _ad->Show();
}

void AdmobAdSlot::Subscribe(const std::shared_ptr<Admob::IAdmobAd>& ad, const std::string& adUnitId) {
    const std::weak_ptr<AdmobAdSlot*> self = _self;
    // The ad's own event list holds these callbacks; a strong pointer in them would keep the ad
    // alive for good.
    const std::weak_ptr<Admob::IAdmobAd> weakAd = ad;
    // The slot's handler with the ad's AdInfo, while the slot and the ad live.
    using InfoHandler = std::function<void(const Ads::AdInfo&)> Handlers::*;
    auto relay = [self, weakAd, adUnitId](InfoHandler handler) {
        return [self, weakAd, adUnitId, handler] {
            auto slot = self.lock();
            auto source = weakAd.lock();
            if (slot && source && (*slot)->_handlers.*handler)
                ((*slot)->_handlers.*handler)(source->GetAdInfo(adUnitId));
        };
    };
    auto& events = ad->Events();
    events.OnAdPaid.Add([self, weakAd, adUnitId](const Admob::AdValue& value) {
        auto slot = self.lock();
        auto source = weakAd.lock();
        if (slot && source)
            (*slot)->_handlers.Paid(source->GetAdInfo(adUnitId, value));
    });
    events.OnAdClicked.Add(relay(&Handlers::Clicked));
    events.OnAdFullScreenContentOpened.Add(relay(&Handlers::Opened));
    events.OnAdFullScreenContentClosed.Add([self, closed = relay(&Handlers::Closed)] {
        closed();
        // The request is cleared on the main thread, after the closed handler has been called.
        engine::RunOnMainThread([self] {
            if (auto slot = self.lock())
                (*slot)->_request.reset();
        });
    });
    events.OnAdFullScreenContentFailed.Add([self](const std::string& error) {
        if (auto slot = self.lock(); slot && (*slot)->_handlers.ShowFailed)
            (*slot)->_handlers.ShowFailed(error);
    });
}

}  // namespace Orvanta::AdsEngine
