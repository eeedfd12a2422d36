#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/engine/planning/AdUnitRequestPlan.h"
#include "ads/engine/units/AAdUnit.h"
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
    // The unit's handlers of the slot's type; the paid event's handler is the impression's unless given.
    using Handlers = FullScreenHandlers;
    using PaidHandler = std::function<void(const Ads::AdInfo&)>;

    AdmobAdSlot(AdType type, Handlers handlers, PaidHandler paid = nullptr)
        : _type(type), _handlers(std::move(handlers)), _paid(paid ? std::move(paid) : _handlers.Impression) {}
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
    PaidHandler _paid;
    std::shared_ptr<Admob::IAdmobSdkProvider> _provider;
    std::optional<AdUnitRequest> _request;
    std::shared_ptr<Admob::IAdmobAd> _ad;
    std::shared_ptr<AdmobAdSlot*> _self = std::make_shared<AdmobAdSlot*>(this);
};

}  // namespace Orvanta::AdsEngine
