/*
 * Reads and writes the analytics' preference entries, with each getter and setter pair sharing one
 * key. Nothing is cached here, so every read asks the preferences again.
 */
#include "platform/analytics/PlayerPrefsData.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Analytics {
namespace {

// Values already stored on devices are found by these keys; after a rename the old user id,
// attribution and counters would no longer be read.
constexpr const char* kUserIdKey = "ov.an.uid";
constexpr const char* kAttributionKey = "ov.an.at";
constexpr const char* kRevenueSumKey = "ads_impression_revenue_sum";
constexpr const char* kRewardsWatchedKey = "ads_rewards_watched";

}  // namespace

std::string PlayerPrefsData::AnalyticsUserId() {
    return engine::PlayerPrefs::GetString(kUserIdKey);
}

void PlayerPrefsData::SetAnalyticsUserId(std::string_view id) {
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    engine::PlayerPrefs::Save();
}

std::string PlayerPrefsData::AttributionData() {
    return engine::PlayerPrefs::GetString(kAttributionKey);
}

void PlayerPrefsData::SetAttributionData(std::string_view json) {
    engine::PlayerPrefs::SetString(kAttributionKey, json);
    engine::PlayerPrefs::Save();
}

float PlayerPrefsData::ImpressionRevenueSum() {
    return engine::PlayerPrefs::GetFloat(kRevenueSumKey);
}

// Replaces the stored sum and adds nothing: with 0.02 stored and 0.01 earned, the caller has to
// pass 0.03.
void PlayerPrefsData::SetImpressionRevenueSum(float sum) {
    engine::PlayerPrefs::SetFloat(kRevenueSumKey, sum);
    engine::PlayerPrefs::Save();
}

std::int32_t PlayerPrefsData::RewardsWatchedCount() {
    return engine::PlayerPrefs::GetInt(kRewardsWatchedKey);
}

// Takes the new total, not an increment: after 4 watched ads the caller passes 5.
void PlayerPrefsData::SetRewardsWatchedCount(std::int32_t count) {
    engine::PlayerPrefs::SetInt(kRewardsWatchedKey, count);
    engine::PlayerPrefs::Save();
}

}  // namespace Orvanta::Analytics
