/*
 * Keeps two on/off switches as integer preferences and two price overrides in an object held by
 * the current App, so the prices belong to that App alone.
 */
#include "ads/base/DevAdsData.h"

#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Ads::Base {
namespace {

constexpr const char* kInterDisabledKey = "DevInterDisabled";
constexpr const char* kRewardedDisabledKey = "DevRewardedVideosDisabled";

// Both start at kNoPrice, so a reader can tell an unset override from a price of 0.
struct Prices {
    float interstitial = DevAdsData::kNoPrice;
    float rewarded = DevAdsData::kNoPrice;
};

Prices& CurrentPrices() {
    return engine::App::Current().Local<Prices>();
}

}  // namespace

bool DevAdsData::DevInterDisabled() {
    // A missing key reads as 0 and so as off; a stored value other than 1, such as 2, is off too.
    return engine::PlayerPrefs::GetInt(kInterDisabledKey, 0) == 1;
}

void DevAdsData::SetIntersDisabled(bool disabled) {
    engine::PlayerPrefs::SetInt(kInterDisabledKey, disabled ? 1 : 0);
}

bool DevAdsData::DevRewardedVideosDisabled() {
    return engine::PlayerPrefs::GetInt(kRewardedDisabledKey, 0) == 1;
}

void DevAdsData::SetRewardsDisabled(bool disabled) {
    engine::PlayerPrefs::SetInt(kRewardedDisabledKey, disabled ? 1 : 0);
}

float DevAdsData::InterstitialPriceRevenue() {
    return CurrentPrices().interstitial;
}

void DevAdsData::SetInterstitialPriceRevenue(float price) {
    CurrentPrices().interstitial = price;
}

float DevAdsData::RewardedPriceRevenue() {
    return CurrentPrices().rewarded;
}

void DevAdsData::SetRewardedPriceRevenue(float price) {
    CurrentPrices().rewarded = price;
}

}  // namespace Orvanta::Ads::Base
