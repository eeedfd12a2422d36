#pragma once

#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// A place for a Huawei service: it starts at once and sends nothing.
class HuaweiAnalyticsPlatform final : public IAnalyticsPlatform {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    void LogEvent(std::string_view, EventParameters&) override {}
    void SendAdRewardedImpression(const Ads::IAdInfo&, std::string_view, const EventParameters&) override {}
    void SendAdInterstitialImpression(const Ads::IAdInfo&, std::string_view,
                                      const EventParameters&) override {}
    void SendAdBannerImpression(const Ads::IAdInfo&, const EventParameters&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void FogetMe() override {}

  private:
    bool _isInitialized = false;
};

}  // namespace Orvanta::Analytics
