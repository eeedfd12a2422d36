// The analytics manager's ad events: impressions, the revenue counting, potential and replacement events.
#include <string>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/SessionManager.h"
#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AnalyticsManagerState.h"
#include "platform/analytics/PlayerPrefsData.h"
#include "platform/analytics/device/TemperatureTool.h"

namespace Orvanta::Analytics {

using namespace detail;
using Ads::AdType;

namespace {

// Counts the revenue of a shown ad, on the main thread: the sum against the threshold, and the rewarded ads
// watched against the remote count of the marketing event.
void OnImpression(AdType adType, double revenue) {
    // SendImpression has already raised negative revenue to 0, so an ad of unknown sign still gets
    // past this line and a rewarded one is still counted.
    if (revenue < 0)
        return;
    ManagerState& state = State();
    // The sum is kept as a float in the preferences, so it carries over from one run to the next
    // until the threshold resets it.
    const float sum = PlayerPrefsData::ImpressionRevenueSum() + static_cast<float>(revenue);
    PlayerPrefsData::SetImpressionRevenueSum(sum);
    if (state.revenueThreshold) {
        const float threshold = state.revenueThreshold();
        // A threshold of 0 or less turns the event off, while the sum keeps growing. Example:
        // threshold 0.5, stored sum 0.45 and revenue 0.1 give 0.55, so the event goes out with
        // that value.
        if (threshold > 0 && threshold <= sum) {
            EventParameters parameters;
            parameters.insert_or_assign("value", sum);
            parameters.insert_or_assign("currency", std::string("USD"));
            parameters.insert_or_assign("threshold", threshold);
            AnalyticsManager::LogEvent("revenue_threshold", parameters, state.mainAnalyticsPlatforms, true);
            // Starts again from zero, so the part above the threshold is not carried over: in the
            // example the extra 0.05 is gone.
            PlayerPrefsData::SetImpressionRevenueSum(0);
        }
    }
    if (adType != AdType::Rewarded)
        return;
    // Stored before the remote count is read, so rewarded ads are counted even while no marketing
    // count is set.
    const std::int32_t watched = PlayerPrefsData::RewardsWatchedCount() + 1;
    PlayerPrefsData::SetRewardsWatchedCount(watched);
    const std::int32_t marketingCount =
        state.countRewardsForLogMarketingEvent ? state.countRewardsForLogMarketingEvent() : 0;
    // Tests for equality, so the event belongs to exactly one ad: with a count of 5 it goes out at
    // the fifth, not at the sixth. A count of 0 turns it off.
    if (marketingCount > 0 && marketingCount == watched) {
        EventParameters parameters;
        parameters.insert_or_assign("n_reward_completed", watched);
        parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
        // The once-only mark also covers a count that is raised later: sent at 5 and then raised
        // to 8, the eighth ad matches again but finds the preference set.
        AnalyticsManager::LogOnce("n_reward_completed", "n_reward_completed", parameters,
                                  AnalyticPlatforms::Adjust, true);
    }
}

// Common path of the three ad types: corrects the revenue, gathers the additional parameters,
// calls each created platform and then queues the revenue counting.
void SendImpression(AdType adType, Ads::IAdInfo& adInfo, std::string_view placement) {
    // Written into the caller's record, so the platforms and the counting below see the same 0 and
    // the caller sees it afterwards too.
    if (adInfo.Revenue() < 0)
        adInfo.SetRevenue(0);
    ManagerState& state = State();
    EventParameters additional;
    AddGetterValues(additional, state.adsAdditionalParams);
    if (adType == AdType::Rewarded)
        AddGetterValues(additional, state.adsRewardedAdditionalParams);
    // The loop walks its own copy, so a change to the state's collection during a platform call
    // does not disturb it.
    const auto platforms = state.analyticsPlatforms;
    for (const auto& [flag, platform] : platforms) {
        switch (adType) {
            case AdType::Rewarded:
                platform->SendAdRewardedImpression(adInfo, placement, additional);
                break;
            case AdType::Interstitial:
                platform->SendAdInterstitialImpression(adInfo, placement, additional);
                break;
            case AdType::Banner:
                // The switch holds back banners from Firebase alone; other platforms get them
                // regardless. Banners also carry no placement.
                if (flag != AnalyticPlatforms::Firebase || state.isSendBannerImpressionToFirebase)
                    platform->SendAdBannerImpression(adInfo, additional);
                break;
        }
    }
    // Read out here because the queued function may run after the caller's adInfo is gone; it
    // captures plain values and no reference.
    const double revenue = adInfo.Revenue();
    Core::Tools::EngineMainThreadDispatcher::Instance().Enqueue(
        std::function<void()>([adType, revenue] { OnImpression(adType, revenue); }));
}

// No default case, so that a compiler can warn when the enumeration gains a value; anything not
// matched ends as "None".
const char* ConnectionType() {
    switch (engine::App::Current().GetPlatform().network->Reachability()) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "Mobile";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "WiFi";
        case engine::NetworkReachability::NotReachable:
            break;
    }
    return "None";
}

// The device readings of the interstitial potential events.
void AddTechParams(EventParameters& parameters) {
    parameters.insert_or_assign("temp_b", Tools::TemperatureTool::GetBatteryTemperature());
    parameters.insert_or_assign("temp_c", Tools::TemperatureTool::GetCpuTemperature());
    parameters.insert_or_assign("temp_g", Tools::TemperatureTool::GetGpuTemperature());
    parameters.insert_or_assign("battery", engine::App::Current().GetPlatform().deviceStatus->BatteryLevel());
    // The explicit std::string makes this the text alternative of the parameter value instead of
    // leaving the choice to a pointer conversion.
    parameters.insert_or_assign("conn_type", std::string(ConnectionType()));
}

// Shared by the interstitial and rewarded potential events, which then add their own parts: device
// readings for the first, the rewarded getters for the second.
EventParameters PotentialParameters(std::string_view placement, Ads::AdState adState) {
    EventParameters parameters = WithSessionId();
    parameters.insert_or_assign("placement", std::string(placement));
    parameters.insert_or_assign("type", std::string(Ads::ToString(adState)));
    AddGetterValues(parameters, State().adsAdditionalParams);
    return parameters;
}

// The switch affects Firebase only; the other main platforms receive the potential events either
// way.
AnalyticPlatforms PotentialPlatforms() {
    return State().isSendAdsPotentialToFirebase ? State().mainAnalyticsPlatforms
                                                : MainWithout(AnalyticPlatforms::Firebase);
}

}  // namespace

void AnalyticsManager::SendRewardedImpressionTracked(Ads::IAdInfo& adInfo, std::string_view placement) {
    SendImpression(AdType::Rewarded, adInfo, placement);
}

void AnalyticsManager::SendInterstitialImpressionTracked(Ads::IAdInfo& adInfo, std::string_view placement) {
    SendImpression(AdType::Interstitial, adInfo, placement);
}

void AnalyticsManager::SendBannerImpressionTracked(Ads::IAdInfo& adInfo) {
    // Banners have no placement to report, so an empty one fills the common signature.
    SendImpression(AdType::Banner, adInfo, {});
}

void AnalyticsManager::SendInterstitialPotential(std::string_view placement, Ads::AdState adState) {
    // Leaves before any parameter is gathered, so a switched-off event costs no getter calls and
    // no device readings.
    if (!State().isSendInterstitialPotential)
        return;
    EventParameters parameters = PotentialParameters(placement, adState);
    AddTechParams(parameters);
    // The last argument keeps the default parameters out, so the event carries just what was
    // gathered above.
    LogEvent("ads_interstitial_potential", parameters, PotentialPlatforms(), true);
}

void AnalyticsManager::SendRewardedPotential(std::string_view placement, Ads::AdState adState) {
    // Has its own switch, independent of the interstitial one.
    if (!State().isSendRewardedPotential)
        return;
    EventParameters parameters = PotentialParameters(placement, adState);
    AddGetterValues(parameters, State().adsRewardedAdditionalParams);
    LogEvent("ads_rewarded_potential", parameters, PotentialPlatforms(), true);
}

void AnalyticsManager::SendRewardedReplacement(std::string_view placement, double rewardedRevenue,
                                               double interstitialRevenue) {
    EventParameters parameters;
    // Both revenues go out as given; unlike in SendImpression, a negative one is not raised to 0.
    parameters.insert_or_assign("ecpm_reward", rewardedRevenue);
    parameters.insert_or_assign("ecpm_inter", interstitialRevenue);
    parameters.insert_or_assign("placement", std::string(placement));
    LogEvent("ads_rewarded_replacement", parameters, true);
}

}  // namespace Orvanta::Analytics
