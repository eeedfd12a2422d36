#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "ads/crosspromo/data/CreativeData.h"
#include "ads/crosspromo/views/ColorScheme.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Ads {
class IAdsController;
class AdInfo;
}  // namespace Orvanta::Ads

namespace Orvanta::Analytics {
struct AttributionData;
}  // namespace Orvanta::Analytics

namespace Orvanta::CrossPromo {

class VideoCreativeView;
class PopupCreativeView;

// Runs cross-promotion for the ad engine: loads the creative list once per run (retrying every 10 seconds
// until one comes), keeps the keys of the creatives whose files are cached, answers the engine's requests for
// a video creative (with a revenue floor: a weighted draw between the mediation network and the creatives'
// remaining impression budgets, on the App's random source), counts impressions so that creatives rotate,
// reports impressions, clicks and a won install, and makes the views. Class-wide state of the current App;
// main thread only.
class CrossPromoManager {
  public:
    static constexpr const char* AttributionCrossPromoNetwork = "orvanta_promo";
    static constexpr float SyncRetrySeconds = 10;
    using AdditionalParameters = std::map<std::string, std::string>;

    // Starts cross-promotion, following the interstitials of the controller (may be null in tests).
    static void Initialize(Ads::IAdsController* adsController);

    static engine::Task<std::optional<CreativeData>> LoadVideoCreative(double floor);
    static engine::Task<std::optional<CreativeData>> LoadVideoCreative();
    static VideoCreativeView* ShowInterstitial(const CreativeData& creativeData);
    static VideoCreativeView* ShowRewardedVideo(std::optional<CreativeData>& creativeData);

    static void TrackCreativeImpression(const CreativeData& creative);
    static void TrackCreativeClick(const CreativeData& creative);
    static std::string GetTranslation(const std::string& key);

    static bool IsPopupCreativeAvailable();
    static PopupCreativeView* ShowPopupCreative(ColorScheme colorScheme);

    static void SetIsChurnForTest(bool value);
    static bool GetIsChurn();
    // The extra analytics parameters of the last floor draw: none, or {"type_crosspromo": "churn"}.
    static const std::optional<AdditionalParameters>& AdditionalParams();

    // What the service gave and what is cached.
    static const std::optional<CreativeDataList>& CreativeList();
    static bool IsVideoCreativeReady(std::int64_t key);
    static bool IsSyncing();

    // The draw and the selections, open to tests.
    static std::optional<CreativeData> SelectCreativeByRevenueFloor(double floor);
    static std::optional<CreativeData> SelectVideoCreative();
    static void ReduceCreativePrior(const CreativeData& creative);
    static engine::Task<std::optional<CreativeData>> DownloadCreative(CreativeData creative);
    // The install check's answer: an install won by cross-promotion is reported, and the check is settled
    // once reported or when another network won.
    static void TrackInstall(const std::optional<Analytics::AttributionData>& attribution);

  private:
    static void SyncData();
    static engine::Task<> RunSync();
    static void CheckExistLocalCreatives();
    static void CheckAndTrackInstall();
    static void InterstitialLoadHandler(const Ads::AdInfo& adInfo);
    static void InterstitialImpressionHandler(const Ads::AdInfo& adInfo, const std::string& placement);
};

}  // namespace Orvanta::CrossPromo
