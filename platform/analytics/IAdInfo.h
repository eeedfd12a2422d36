#pragma once

#include <cstdint>
#include <string>

#include "platform/analytics/AnalyticsEventRecorder.h"

// The advertising layer's description of a shown ad and its ad states, declared here so that the analytics
// can take them from the advertising layer, which builds on it.
namespace Orvanta::Ads {

enum class AdType : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

// Whether an ad could be shown at a placement; the potential events carry the member's name.
enum class AdState : std::uint8_t { unknown = 0, success = 1, no_internet = 2, not_loaded = 3, need_cmp = 4 };

// "unknown", "success", "no_internet", "not_loaded", "need_cmp".
const char* ToString(AdState state);

// One shown ad, as the mediation reports it.
class IAdInfo {
  public:
    virtual ~IAdInfo() = default;

    // The mediation platform ("AppLovin", "Admob", ...).
    virtual const std::string& Platform() const = 0;
    virtual const std::string& ADUnitIdentifier() const = 0;
    virtual const std::string& NetworkName() const = 0;
    virtual const std::string& NetworkPlacement() const = 0;
    virtual const std::string& AdFormat() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& CreativeIdentifier() const = 0;
    virtual double Revenue() const = 0;
    virtual void SetRevenue(double revenue) = 0;
    virtual const std::string& Currency() const = 0;
    virtual const std::string& AbTestName() const = 0;
    // Further parameters of the ad's analytics events; null when the ad has none.
    virtual const Analytics::EventParameters* CustomAnalyticsParameters() const = 0;
};

}  // namespace Orvanta::Ads
