#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/engine/IGetPlatformProvider.h"
#include "ads/engine/data/AdsEngineDataStore.h"
#include "ads/engine/data/FloorTable.h"
#include "ads/engine/data/FlooredAdInfo.h"
#include "ads/engine/keys/ApplovinKeys.h"
#include "ads/engine/services/AdsEngineAnalytics.h"
#include "ads/engine/services/AdsSessionWatcher.h"
#include "ads/engine/units/AMediationAdUnit.h"
#include "ads/networks/max/IMaxSdkProvider.h"
#include "engine/tasks/Cancellation.h"

namespace Orvanta::AdsEngine {

// What MaxAdUnit works with.
struct MaxAdUnitDependencies {
    std::shared_ptr<Applovin::IMaxSdkProvider> SdkProvider;
    std::shared_ptr<IGetPlatformProvider> PlatformProvider;
    std::shared_ptr<AdsEngineAnalytics> Analytics;
    std::shared_ptr<ApplovinKeys> Keys;
    std::shared_ptr<AdsEngineDataStore> DataStore;
    AdsSessionWatcher* SessionWatcher = nullptr;
};

// The mediation network's unit: interstitial, rewarded and banner ads through the MAX provider. Besides the
// main interstitial ad unit it loads remotely configured ad units with price floors around the session's
// revenue estimate, in passes with growing waits, and shows whichever loaded ad pays most. Revenue events
// carry the prediction server's label. Provider events may come on any thread: impressions are raised on
// that thread, everything else is handed to the main thread, where the loads run.
class MaxAdUnit final : public AMediationAdUnit {
  public:
    explicit MaxAdUnit(MaxAdUnitDependencies dependencies);
    ~MaxAdUnit() override;

    std::string GetPlatformName() const override;
    void SetConsentState(bool hasConsent) override;

    bool IsRewardedReady() override;
    engine::Task<> LoadRewarded() override;
    double GetRewardedMaxPriceRevenue() override;
    const Ads::AdInfo* GetRewardedAdInfo() override;

    bool IsInterstitialReady() override;
    bool CanShowInterstitial() override;
    engine::Task<> LoadInterstitial() override;
    double GetInterstitialMaxPriceRevenue() override;
    const Ads::AdInfo* GetInterstitialAdInfo() override;

    float GetBannerHeight() override;

    // For tests and analytics.
    bool IsInterstitialLoadRunning() const { return _isInterstitialLoadRunning; }
    const std::map<std::string, std::optional<FlooredAdInfo>>& LoadedInterstitials() const {
        return _loadedInterstitials;
    }
    const std::optional<std::vector<FloorEntry>>& FloorList() const { return _floorList; }
    float SessionFloor() const { return _sessionFloor; }
    double SessionMaxLoadedRevenue() const { return _sessionMaxLoadedRevenue; }
    std::string InterstitialPrediction() const;
    std::string RewardedPrediction() const;

  protected:
    std::vector<AdType> GetSupportedTypes() const override;
    void OnInitialize() override;
    void OnInternalInitialize() override;
    void OnDispose() override;
    void OnAdExpired(AdType type) override;
    void ShowRewardedInternal() override;
    void ShowInterstitialInternal() override;
    bool HasBanner() override;
    void CreateBanner() override;
    void ShowBannerInternal() override;
    void HideBannerInternal() override;
    void SetBannerBackgroundInternal(Ads::OrvantaAdsColor color) override;

  private:
    // The outcome of one ad unit's load, written by the provider's handlers on any thread.
    struct OneLoad {
        std::atomic<bool> done = false;
        std::optional<std::string> error;
    };

    std::optional<std::vector<FloorEntry>> BuildFloorList();
    engine::Task<> RunInterstitialLoad(engine::CancellationToken token);
    engine::Task<> RunPasses(std::vector<FloorEntry> list, engine::CancellationToken token);
    // The error-code name of a failure, or nothing when the ad unit filled.
    engine::Task<std::optional<std::string>> LoadOneInterstitial(std::string adUnitId,
                                                                 engine::CancellationToken token);
    engine::Task<std::vector<FloorEntry>> ClimbUp(double revenue, engine::CancellationToken token);
    engine::Task<> RequestPrediction(AdType type, engine::CancellationToken token);
    void CancelInterstitialLoad();
    void ReloadInterstitial();
    engine::Task<> ReloadInterstitialAsync();
    void OnNewSession();
    void StoreFirstRevenue(double revenue);
    void StoreMaxLoadedRevenue(double revenue);
    void StoreMedianRevenue();
    bool IsSlotLoaded(const std::string& adUnitId) const;
    double SlotRevenue(const std::string& adUnitId) const;
    // The ad unit's floor from the table last read; none without a table.
    std::optional<float> FloorOf(const std::string& adUnitId) const;
    void SetPrediction(AdType type, std::string label);
    // Runs the work on the main thread while the unit lives.
    void OnMain(std::function<void(MaxAdUnit&)> work);
    void Subscribe(bool add);

    MaxAdUnitDependencies _with;
    Applovin::IMaxSdkProvider& _sdk;
    std::map<std::string, std::optional<FlooredAdInfo>> _loadedInterstitials;
    std::optional<Ads::AdInfo> _rewardedAdInfo;
    bool _isInterstitialLoadRunning = false;
    std::unique_ptr<engine::CancellationTokenSource> _loadCancellation;
    engine::CancellationTokenSource _lifetime;
    float _sessionFloor = -1;
    std::vector<double> _sessionImpressionRevenues;
    double _sessionMaxLoadedRevenue = -1;
    std::optional<std::vector<FloorEntry>> _floorList;
    bool _climbDone = false;
    std::map<AdType, engine::DateTime> _lastClosed;
    // Read by impressions on the provider's thread.
    mutable std::mutex _sharedMutex;
    FloorTable _floorTable;
    std::string _interstitialPrediction;
    std::string _rewardedPrediction;
};

}  // namespace Orvanta::AdsEngine
