#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/base/IFacadePlatform.h"
#include "ads/engine/IAdsLogger.h"
#include "ads/engine/IGetPlatformProvider.h"
#include "ads/engine/admob/AdmobBackfillAdUnit.h"
#include "ads/engine/planning/AdUnitRequestPlanner.h"
#include "ads/engine/units/AMediationAdUnit.h"
#include "ads/engine/units/APrebidAdUnit.h"
#include "ads/engine/units/CrossPromoAdUnit.h"
#include "engine/tasks/Cancellation.h"

namespace Orvanta::AdsEngine {

// How the facade makes each kind of unit.
struct AdUnitFactories {
    std::function<std::shared_ptr<AMediationAdUnit>()> Mediation;
    std::function<std::shared_ptr<AdmobBackfillAdUnit>()> Backfill;
    std::function<std::shared_ptr<APrebidAdUnit>()> Prebid;
    std::function<std::shared_ptr<CrossPromoAdUnit>()> CrossPromo;
};

// The ad engine behind the ads controller: it owns the ad units (the mediation unit always; the backfill,
// pre-bidding and cross-promotion units while their remote switches are on), keeps them loaded in passes,
// chooses the unit that serves a show, and relays every unit event to its own hub. The controller decides
// whether an ad may show; the facade decides which. The active units, in the order every visit goes through
// them: mediation, backfill, pre-bidding, cross-promotion. A show of an interstitial tries cross-promotion,
// pre-bidding, mediation, then backfill; a rewarded show pre-bidding, mediation, backfill, then
// cross-promotion. The backfill unit also serves the static interstitial, and stays for it when its switch
// goes off.
//
// Impressions are handled on the thread the unit raises them on and touch only atomic counters there; the
// last impressions and the stored totals are kept on the main thread. The hub's OnInited is raised once, the
// first time every active unit is ready. A planning request that fails is logged and the pass goes on with
// the plan it had.
class AdsPlatformFacade final : public Ads::Base::IFacadePlatform {
  public:
    explicit AdsPlatformFacade(AdUnitFactories factories);
    ~AdsPlatformFacade() override;

    void Construct(std::shared_ptr<IGetPlatformProvider> getPlatformProvider,
                   std::shared_ptr<IAdsLogger> adsLogger);

    bool Inited() const override;
    Ads::Base::Services::AdEventService& Events() override { return _events; }
    void SetAdsController(Ads::IAdsController& controller) override;
    void SetAdsControllerToChildren() override;
    void SetConsentState(bool isConsent) override;
    void Initialize() override;
    void InternalInitialize() override;
    void RecacheAds() override;

    bool IsRewardedReady() override;
    void SetRewardedExpirationTime(int time) override;
    bool ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                           std::function<void()> rewardCallback) override;
    double GetRewardedMaxPriceRevenue() override;

    bool IsInterstitialReady() override;
    void SetInterstitialExpirationTime(int time) override;
    bool ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) override;
    bool ShowStaticInterstitial(std::string_view placement, std::function<void()> closeCallback) override;
    double GetInterstitialMaxPriceRevenue() override;

    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerBackground(Ads::OrvantaAdsColor color) override;
    float GetBannerHeight() override;

    // For tests.
    AMediationAdUnit* MediationUnit() const { return _mediation.get(); }
    const std::vector<std::shared_ptr<AdmobBackfillAdUnit>>& BackfillUnits() const { return _backfillUnits; }
    const std::vector<std::shared_ptr<APrebidAdUnit>>& PrebidUnits() const { return _prebidUnits; }
    CrossPromoAdUnit* CrossPromoUnit() const { return _crossPromo.get(); }
    int InterstitialImpressions() const { return _interstitialImpressions; }
    int RewardedImpressions() const { return _rewardedImpressions; }
    const AdUnitRequestPlan& InterstitialPlan() const { return _interstitialPlan; }
    const AdUnitRequestPlan& RewardedPlan() const { return _rewardedPlan; }
    bool PrebiddingOn() const { return _prebiddingOn; }
    bool BackfillOn() const { return _backfillOn; }
    const std::optional<std::string>& AttributionNetwork() const { return _attributionNetwork; }
    void SetPlanEndpoint(std::string endpoint) { _planEndpoint = std::move(endpoint); }

    // The passes, started without waiting.
    void StartInterstitialPass(int delayMilliseconds);
    void StartRewardedPass();

  private:
    void CreateUnits();
    // Creates the kind's unit when its switch is on and there is none; true when it did.
    bool CreateBackfillUnit();
    bool CreatePrebidUnit();
    bool CreateCrossPromoUnit();
    // The active units, in visiting order.
    std::vector<AAdUnit*> ActiveUnits() const;
    // Subscribes the facade to the unit's hub (the banner and expiry events only for the mediation unit).
    void SubscribeTo(AAdUnit& unit, bool mediation);
    void UnsubscribeFrom(AAdUnit& unit);
    void ReadSwitches();
    // A switch that changed since Initialize read it: its units created and started, or dropped.
    void ReconcileSwitches();
    void StartUnit(AAdUnit& unit);
    // The backfill unit shows next: it logs its revenue against the mediation unit's.
    void ReportBackfillShow(AAdUnit& unit);
    void OnUnitInited();
    // The impression with the plan's parameters, counted; the last impression and the stored total are
    // kept on the main thread.
    Ads::AdInfo TrackImpression(const Ads::AdInfo& info, AdType type);
    bool AnyShowing(AdType type) const;
    // The unit that serves a show of that type; null when none is ready.
    AAdUnit* ChooseUnit(AdType type) const;
    engine::Task<> InterstitialPass(int delayMilliseconds, engine::CancellationToken token);
    engine::Task<> RewardedPass(engine::CancellationToken token);
    std::vector<AdUnitRequest> PlanRequests(AdType type) const;
    // Each request on the first pre-bidding unit serving its network, unless that unit is ready.
    engine::Task<> LoadPrebidUnits(AdType type, std::vector<AdUnitRequest> requests);
    // Each backfill unit that is not ready, while backfill stays on.
    engine::Task<> LoadBackfillUnits(AdType type);
    // The planner's answer, or the plan in use when it fails.
    engine::Task<AdUnitRequestPlan> Replan(AdType type, const Ads::AdInfo& current,
                                           engine::CancellationToken token);

    AdUnitFactories _factories;
    std::shared_ptr<AdmobBackfillAdUnit> _staticInterstitialUnit;
    Ads::Base::Services::AdEventService _events;
    Ads::IAdsController* _adsController = nullptr;
    std::string _userId;
    std::optional<std::string> _attributionNetwork;
    bool _crossPromoOn = false;
    bool _prebiddingOn = false;
    bool _backfillOn = false;
    std::vector<std::shared_ptr<AdmobBackfillAdUnit>> _backfillUnits;
    std::vector<std::shared_ptr<APrebidAdUnit>> _prebidUnits;
    std::shared_ptr<AMediationAdUnit> _mediation;
    std::shared_ptr<CrossPromoAdUnit> _crossPromo;
    // How to take back each unit's subscriptions.
    std::map<AAdUnit*, std::vector<std::function<void()>>> _subscriptions;
    std::optional<AdUnitRequestPlanner> _planner;
    std::shared_ptr<IGetPlatformProvider> _platformProvider;
    std::shared_ptr<IAdsLogger> _logger;
    std::optional<Ads::AdInfo> _lastInterstitialImpression;
    std::atomic<int> _interstitialImpressions = 0;
    std::optional<Ads::AdInfo> _lastRewardedImpression;
    std::atomic<int> _rewardedImpressions = 0;
    // Read by impressions on the units' threads.
    mutable std::mutex _planMutex;
    AdUnitRequestPlan _interstitialPlan;
    AdUnitRequestPlan _rewardedPlan;
    bool _interstitialLoading = false;
    bool _rewardedLoading = false;
    std::string _planEndpoint;
    std::atomic<bool> _initedRaised = false;
    engine::CancellationTokenSource _lifetime;
    std::shared_ptr<AdsPlatformFacade*> _self = std::make_shared<AdsPlatformFacade*>(this);
};

}  // namespace Orvanta::AdsEngine
