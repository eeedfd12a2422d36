#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/base/AdEventService.h"
#include "ads/engine/state/AdExpirationTracker.h"
#include "ads/engine/state/AdStateService.h"
#include "ads/engine/units/IAdUnit.h"
#include "engine/tasks/Task.h"

namespace Orvanta::AdsEngine {

// A unit's handlers of one full-screen type.
struct FullScreenHandlers {
    std::function<void(const Ads::AdInfo&)> Loaded;
    std::function<void(const std::string&)> LoadFailed;
    std::function<void(const Ads::AdInfo&)> Shown;
    std::function<void(const Ads::AdInfo&)> Clicked;
    std::function<void(const std::string&)> ShowFailed;
    std::function<void(const Ads::AdInfo&)> Closed;
    std::function<void(const Ads::AdInfo&)> Impression;
};

// The interstitial and rewarded life cycle every unit shares: initialisation once, the readiness rules, the
// show (a show that is not ready runs its close callback at once), the expiry clocks, and the handlers the
// concrete units call from their network callbacks, which change the state and raise the unit's hub. The
// handlers may run on a network's thread: the state service and the hub hand their work to the main thread.
class AAdUnit : public IAdUnit {
  public:
    AAdUnit() = default;
    ~AAdUnit() override = default;
    AAdUnit(const AAdUnit&) = delete;
    AAdUnit& operator=(const AAdUnit&) = delete;

    virtual std::string GetPlatformName() const = 0;
    virtual Ads::Base::Services::AdEventService& Events() { return _events; }
    // Null until Initialize.
    virtual AdStateService* StateService() { return _stateService.get(); }
    virtual AdExpirationTracker* ExpirationTracker() { return _expirationTracker.get(); }
    virtual double GetRewardedMaxPriceRevenue() = 0;
    virtual double GetInterstitialMaxPriceRevenue() = 0;

    void SetAdsController(Ads::IAdsController& controller) override { _adsController = &controller; }
    void SetLogger(std::shared_ptr<IAdsLogger> logger) override { _logger = std::move(logger); }
    void Initialize() override;
    void InternalInitialize() override { OnInternalInitialize(); }
    void Dispose() override;
    void SetConsentState(bool hasConsent) override { _hasConsent = hasConsent; }

    virtual bool IsRewardedReady();
    virtual bool CanShowRewarded();
    virtual engine::Task<> LoadRewarded() = 0;
    bool ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                           std::function<void()> rewardedCallback) override;
    void SetRewardedExpirationTime(int seconds) override;

    virtual bool IsInterstitialReady();
    virtual bool CanShowInterstitial();
    bool ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) override;
    virtual engine::Task<> LoadInterstitial() = 0;
    void SetInterstitialExpirationTime(int seconds) override;

    bool IsRewardedShowing() const;
    bool IsInterstitialShowing() const;
    const std::string& Placement() const { return _placement; }
    bool HasConsent() const { return _hasConsent; }

  protected:
    virtual bool ShouldRetryRewardedLoad() = 0;
    virtual std::vector<AdType> GetSupportedTypes() const = 0;
    virtual void OnInitialize() = 0;
    virtual void OnInternalInitialize() = 0;
    virtual void OnDispose() = 0;
    virtual void OnAdExpired(AdType type);
    virtual void ShowRewardedInternal() = 0;
    virtual void ShowInterstitialInternal() = 0;

    // The controller's internal initialisation and the switch of that ad type.
    bool ControllerAllows(AdType type) const;
    Ads::IAdsController* AdsController() const { return _adsController; }
    IAdsLogger* Logger() const { return _logger.get(); }
    void Log(const std::string& message) const;

    void OnSdkInitialized();
    void HandleInterstitialLoaded(const Ads::AdInfo& info);
    void HandleInterstitialLoadFailed(const std::string& error);
    void HandleInterstitialShown(const Ads::AdInfo& info);
    void HandleInterstitialClicked(const Ads::AdInfo& info);
    void HandleInterstitialShowFailed(const std::string& error);
    void HandleInterstitialClosed(const Ads::AdInfo& info);
    void HandleInterstitialImpression(const Ads::AdInfo& info);
    void HandleRewardedLoaded(const Ads::AdInfo& info);
    void HandleRewardedLoadFailed(const std::string& error);
    void HandleRewardedShowFailed(const std::string& error);
    void HandleRewardedShown(const Ads::AdInfo& info);
    void HandleRewardedClosed(const Ads::AdInfo& info);
    void HandleRewardedClicked(const Ads::AdInfo& info);
    void HandleRewardReceived(const Ads::AdInfo& info);
    void HandleRewardedImpression(const Ads::AdInfo& info);

    // The handlers of one full-screen type as functions, for the helpers that drive a unit.
    FullScreenHandlers HandlersOf(AdType type);

    // Guards work handed to the main thread or the main timer against a unit that is gone.
    std::weak_ptr<AAdUnit*> Self() const { return _self; }

  private:
    // On the main thread: the retry of a failed rewarded load after the type's request delay, one per unit.
    void ScheduleRewardedRetry();

    Ads::Base::Services::AdEventService _events;
    std::unique_ptr<AdStateService> _stateService;
    std::unique_ptr<AdExpirationTracker> _expirationTracker;
    engine::HandlerId _expiredHandler = 0;
    std::shared_ptr<IAdsLogger> _logger;
    Ads::IAdsController* _adsController = nullptr;
    bool _hasConsent = false;
    std::string _placement;
    std::shared_ptr<AAdUnit*> _self = std::make_shared<AAdUnit*>(this);
};

// A unit whose loads take no argument.
class AFallbackAdUnit : public AAdUnit {};

}  // namespace Orvanta::AdsEngine
