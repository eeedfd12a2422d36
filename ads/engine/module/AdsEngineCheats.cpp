/*
 * Fills one debug section with buttons, toggles and price fields, each tied to a callback.
 * Switches and prices go to the static DevAdsData, while the debugger and the pause go to the
 * injected services.
 */
#include "ads/engine/module/AdsEngineCheats.h"

#include <algorithm>
#include <utility>

#include "ads/base/DevAdsData.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

using Ads::Base::DevAdsData;

AdsEngineCheats::AdsEngineCheats(std::shared_ptr<ICheatsSections> sections,
                                 std::shared_ptr<Applovin::IMaxSdkProvider> max,
                                 std::shared_ptr<TimedAdsDisableService> disableService)
    : _sections(std::move(sections)), _max(std::move(max)), _disableService(std::move(disableService)) {}

// Entries appear in the order they are added. The callbacks hold their own shared pointers, so
// they still work after this builder is gone. Toggles take their starting state from DevAdsData
// once, here.
void AdsEngineCheats::Build() {
    _sections->Section(kSectionName)
        .AddButton("MAX mediation debugger", [max = _max] { max->ShowMaxMediationDebugger(); })
        .AddToggle("Interstitials off", &DevAdsData::SetIntersDisabled, {}, DevAdsData::DevInterDisabled())
        .AddToggle("Rewarded ads off", &DevAdsData::SetRewardsDisabled, {},
                   DevAdsData::DevRewardedVideosDisabled())
        .AddLabel("Prices")
        .AddLineBreaker()
        .AddButtonFloat("Interstitial price",
                        [](float price) { DevAdsData::SetInterstitialPriceRevenue(std::max(price, 0.0f)); })
        .AddButtonFloat("Rewarded price",
                        [](float price) { DevAdsData::SetRewardedPriceRevenue(std::max(price, 0.0f)); })
        .AddLineBreaker()
        .AddButton("Pause ads for a minute",
                   [service = _disableService] {
                       // The end time is worked out at the press, so a second press counts a full
                       // minute from then.
                       service->SetDisableAdsForTime(engine::DateTime::Now().AddMinutes(1));
                   })
        .AddLineBreaker();
}

}  // namespace Orvanta::AdsEngine
