#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvanta::Analytics {

// The analytics' entries in the preferences; every write saves the preferences at once.
class PlayerPrefsData {
  public:
    // "ov.an.uid": the analytics user id, empty until one is chosen.
    static std::string AnalyticsUserId();
    static void SetAnalyticsUserId(std::string_view id);
    // "ov.an.at": the last attribution as JSON, empty when none was stored.
    static std::string AttributionData();
    static void SetAttributionData(std::string_view json);
    // "ads_impression_revenue_sum": ad revenue added up since the last "revenue_threshold" event.
    static float ImpressionRevenueSum();
    static void SetImpressionRevenueSum(float sum);
    // "ads_rewards_watched": rewarded impressions so far.
    static std::int32_t RewardsWatchedCount();
    static void SetRewardsWatchedCount(std::int32_t count);
};

}  // namespace Orvanta::Analytics
