#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/loader/AParametersProvider.h"
#include "core/tools/OrderedDictionary.h"
#include "platform/analytics/AnalyticPlatforms.h"

namespace Orvanta::Analytics {

// A value of an event parameter; monostate stands for an absent one.
using ParameterValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
// Parameter names to functions that give the value at the moment an event is built.
using ParameterGetters = Core::Tools::OrderedDictionary<std::string, std::function<ParameterValue()>>;

// The analytics configuration the game hands over before the analytics start. Absent tables and callbacks
// take built-in defaults.
struct AnalyticsParameters {
    AnalyticPlatforms MainAnalyticsPlatforms = AnalyticPlatforms::Firebase;
    AnalyticPlatforms AllAnalyticsPlatforms = AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust |
                                              AnalyticPlatforms::Facebook | AnalyticPlatforms::Engine;
    std::shared_ptr<ParameterGetters> DefaultParamsGetters;
    std::shared_ptr<ParameterGetters> AdsAdditionalParams;
    std::shared_ptr<ParameterGetters> AdsRewardedAdditionalParams;
    std::shared_ptr<ParameterGetters> OnboardingDefaultParams;
    std::shared_ptr<ParameterGetters> SsValueGetParamsGetters;
    std::shared_ptr<ParameterGetters> SsValueSpendParamsGetters;
    std::shared_ptr<ParameterGetters> SsValueConvertParamsGetters;
    std::function<float()> RevenueThreshold;
    std::function<std::int32_t()> CpeNAll;
    // Whether the shown interstitial and rewarded ads and the ad impressions on iOS are reported.
    std::function<bool()> IsAdsInterShownActive;
    std::function<bool()> IsAdsRewardShownActive;
    std::function<bool()> IsAdImpressionForIosActive;
    bool IsSendBannerImpressionToFirebase = true;
    bool IsSendAdsPotentialToFirebase = true;
    bool IsSendInterstitialPotential = true;
    bool IsSendRewardedPotential = true;
};

// The set-once holder of the analytics configuration; the game stores it early in the start-up.
class AnalyticsParametersProvider : public Core::Loading::AParametersProvider<AnalyticsParameters> {};

}  // namespace Orvanta::Analytics
