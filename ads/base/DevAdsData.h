#pragma once

namespace Orvanta::Ads::Base {

// Developers' ad switches: interstitials and rewarded ads switched off (kept in the preferences
// "DevInterDisabled" and "DevRewardedVideosDisabled", on when they hold 1) and two price overrides kept in
// the App's memory (-1 when none is set). The ad engine's debug section shows and sets them.
class DevAdsData {
  public:
    static constexpr float kNoPrice = -1;

    static bool DevInterDisabled();
    static void SetIntersDisabled(bool disabled);
    static bool DevRewardedVideosDisabled();
    static void SetRewardsDisabled(bool disabled);

    static float InterstitialPriceRevenue();
    static void SetInterstitialPriceRevenue(float price);
    static float RewardedPriceRevenue();
    static void SetRewardedPriceRevenue(float price);
};

}  // namespace Orvanta::Ads::Base
