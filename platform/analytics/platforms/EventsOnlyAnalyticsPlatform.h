#pragma once

#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// A platform that takes events only: ad impressions, user properties, the user id and erasure do nothing.
class EventsOnlyAnalyticsPlatform : public IAnalyticsPlatform {
  public:
    void SendAdRewardedImpression(const Ads::IAdInfo&, std::string_view, const EventParameters&) override {}
    void SendAdInterstitialImpression(const Ads::IAdInfo&, std::string_view,
                                      const EventParameters&) override {}
    void SendAdBannerImpression(const Ads::IAdInfo&, const EventParameters&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void FogetMe() override {}
};

}  // namespace Orvanta::Analytics
