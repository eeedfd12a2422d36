#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/engine/planning/AdUnitRequestPlan.h"
#include "ads/engine/state/AdStateService.h"
#include "ads/networks/admob/IAdmobSdkProvider.h"
#include "engine/tasks/Task.h"

namespace Orvanta::AdsEngine {

// The revenue of one impression at a request's price (micros): price / 1 000 000, or 0.0001 without a price.
double PriceToRevenue(double price);
// The seconds an AdMob load may take: the engine's ad-unit time-out ("ads_adunits_timeout").
double AdmobLoadTimeoutSeconds();

// One ad type of an AdMob unit: the request it was loaded for, the loaded ad and the ad's events turned into
// the unit's handlers. A new load destroys the ad before it; the request is cleared when the ad closes. The
// ad's events may come on the SDK's thread: the handlers are called there with the ad's AdInfo.
class AdmobAdSlot {
  public:
    struct Handlers {
        std::function<void(const Ads::AdInfo&)> Loaded;
        std::function<void(const std::string&)> LoadFailed;
        std::function<void(const Ads::AdInfo&)> Paid;
        std::function<void(const Ads::AdInfo&)> Clicked;
        std::function<void(const Ads::AdInfo&)> Opened;
        std::function<void(const Ads::AdInfo&)> Closed;
        // None: a failed presentation changes nothing.
        std::function<void(const std::string&)> ShowFailed;
    };

    AdmobAdSlot(AdType type, Handlers handlers) : _type(type), _handlers(std::move(handlers)) {}
    ~AdmobAdSlot() { _self.reset(); }
    AdmobAdSlot(const AdmobAdSlot&) = delete;
    AdmobAdSlot& operator=(const AdmobAdSlot&) = delete;

    void SetProvider(std::shared_ptr<Admob::IAdmobSdkProvider> provider) { _provider = std::move(provider); }
    // Loads the request's ad unit: the loaded handler with the ad's AdInfo, or the load-failed handler.
    engine::Task<> Load(AdUnitRequest request);
    // An ad is held and the SDK would show it.
    bool CanShow() const { return _ad && _ad->CanShowAd(); }
    void Show();
    // The revenue at the stored request's price.
    double Revenue() const { return PriceToRevenue(_request ? _request->Price : 0); }
    const std::optional<AdUnitRequest>& Request() const { return _request; }

  private:
    void Subscribe(const std::shared_ptr<Admob::IAdmobAd>& ad, const std::string& adUnitId);

    AdType _type;
    Handlers _handlers;
    std::shared_ptr<Admob::IAdmobSdkProvider> _provider;
    std::optional<AdUnitRequest> _request;
    std::shared_ptr<Admob::IAdmobAd> _ad;
    std::shared_ptr<AdmobAdSlot*> _self = std::make_shared<AdmobAdSlot*>(this);
};

}  // namespace Orvanta::AdsEngine
