#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/base/IFacadePlatform.h"
#include "ads/engine/IAdsLogger.h"
#include "ads/engine/IGetPlatformProvider.h"
#include "ads/engine/planning/AdUnitRequestPlanner.h"
#include "ads/engine/units/AMediationAdUnit.h"
#include "ads/engine/units/CrossPromoAdUnit.h"
#include "engine/tasks/Cancellation.h"

namespace Orvanta::AdsEngine {

// The ad engine behind the ads controller: it owns the ad units (the mediation unit, and the cross-promotion
// unit while "crosspromo_on" is on), keeps them loaded in passes, chooses the unit that serves a show, and
// relays every unit event to its own hub. The controller decides whether an ad may show; the facade decides
// which.
//
// Impressions are handled on the thread the unit raises them on and touch only atomic counters there; the
// last impressions and the stored totals are kept on the main thread. The hub's OnInited is raised once, the
// first time every active unit is ready. A planning request that fails is logged and the pass goes on with
// the plan it had.
class AdsPlatformFacade final : public Ads::Base::IFacadePlatform {
  public:
    using UnitFactory = std::function<std::shared_ptr<AMediationAdUnit>()>;
    using CrossPromoUnitFactory = std::function<std::shared_ptr<CrossPromoAdUnit>()>;

    // Without a cross-promotion factory the unit runs on the game's cross-promotion.
    explicit AdsPlatformFacade(UnitFactory makeMediationUnit, CrossPromoUnitFactory makeCrossPromoUnit = {});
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
    CrossPromoAdUnit* CrossPromoUnit() const { return _crossPromo.get(); }
    int InterstitialImpressions() const { return _interstitialImpressions; }
    int RewardedImpressions() const { return _rewardedImpressions; }
    const AdUnitRequestPlan& InterstitialPlan() const { return _interstitialPlan; }
    bool PrebiddingOn() const { return _prebiddingOn; }
    const std::optional<std::string>& AttributionNetwork() const { return _attributionNetwork; }
    void SetPlanEndpoint(std::string endpoint) { _planEndpoint = std::move(endpoint); }

    // The passes, started without waiting.
    void StartInterstitialPass(int delayMilliseconds);
    void StartRewardedPass();

  private:
    void CreateUnits();
    void SubscribeTo(AMediationAdUnit& unit);
    // The events every kind of unit relays.
    void SubscribeToFullScreen(AAdUnit& unit);
    // The cross-promotion unit while its switch is on: made, or dropped.
    void ApplyCrossPromoSwitch();
    void ReadSwitches();
    void OnUnitInited();
    // The impression with the plan's parameters, counted; the last impression and the stored total are
    // kept on the main thread.
    Ads::AdInfo TrackImpression(const Ads::AdInfo& info, AdType type);
    bool AnyShowing(AdType type) const;
    engine::Task<> InterstitialPass(int delayMilliseconds, engine::CancellationToken token);
    engine::Task<> RewardedPass(engine::CancellationToken token);
    // The planner's answer, or the plan in use when it fails.
    engine::Task<AdUnitRequestPlan> Replan(AdType type, const Ads::AdInfo& current,
                                           engine::CancellationToken token);

    UnitFactory _makeMediationUnit;
    CrossPromoUnitFactory _makeCrossPromoUnit;
    Ads::Base::Services::AdEventService _events;
    Ads::IAdsController* _adsController = nullptr;
    std::string _userId;
    std::optional<std::string> _attributionNetwork;
    bool _crossPromoOn = false;
    bool _prebiddingOn = false;
    bool _backfillOn = false;
    std::shared_ptr<AMediationAdUnit> _mediation;
    std::shared_ptr<CrossPromoAdUnit> _crossPromo;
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
