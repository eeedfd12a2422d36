/*
 * Keeps the impression totals and older revenue figures in the preferences under keys from Texts;
 * counter writes go through one helper that also saves.
 */
#include "ads/engine/data/PlayerPrefsData.h"

#include <string_view>

#include "ads/engine/AdsEngineTexts.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::AdsEngine {
namespace {

void SaveInt(std::string_view key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace

std::int32_t PlayerPrefsData::TotalIntersCount() {
    return engine::PlayerPrefs::GetInt(Texts::kTotalIntersKey);
}

// The count is stored as given, not added: a caller that counts up reads the total, adds one and
// writes it back, with no other writer in between.
void PlayerPrefsData::SetTotalIntersCount(std::int32_t count) {
    SaveInt(Texts::kTotalIntersKey, count);
}

std::int32_t PlayerPrefsData::TotalRewardedVideosCount() {
    return engine::PlayerPrefs::GetInt(Texts::kTotalRewardedKey);
}

void PlayerPrefsData::SetTotalRewardedVideosCount(std::int32_t count) {
    SaveInt(Texts::kTotalRewardedKey, count);
}

float PlayerPrefsData::InterstitialFirstRevenue() {
    return engine::PlayerPrefs::GetFloat(Texts::kInterFirstRevenueKey);
}

float PlayerPrefsData::InterstitialAverageRevenue() {
    return engine::PlayerPrefs::GetFloat(Texts::kInterAverageRevenueKey);
}

}  // namespace Orvanta::AdsEngine
