#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/crosspromo/provider/ICrossPromoSdkProvider.h"

namespace Orvanta::AdsEngine::testing {

// A creative with a fixed revenue and key.
class ScriptedCreative final : public CrossPromo::ICreativeData {
  public:
    ScriptedCreative(std::string key, float revenue) : _key(std::move(key)), _revenue(revenue) {}
    float Revenue() const override { return _revenue; }
    Ads::AdInfo GetAdInfo(Ads::AdType adType) const override;

  private:
    std::string _key;
    float _revenue;
};

// A shown creative whose events the test raises.
class ScriptedCreativeView final : public CrossPromo::IVideoCreativeView {
  public:
    engine::Event<>& OnAppear() override { return appear; }
    engine::Event<>& OnClick() override { return click; }
    engine::Event<const std::string&>& OnFailToPlay() override { return failToPlay; }
    engine::Event<>& OnClose() override { return close; }
    engine::Event<>& OnGetReward() override { return getReward; }

    engine::Event<> appear, click, close, getReward;
    engine::Event<const std::string&> failToPlay;
};

// A cross-promotion provider that hands out the creatives the test queues and records the floors asked.
class ScriptedCrossPromoProvider final : public CrossPromo::ICrossPromoSdkProvider {
  public:
    void Initialize(Ads::IAdsController*) override { ++initialized; }
    engine::Task<std::shared_ptr<CrossPromo::ICreativeData>> LoadVideoCreative() override;
    engine::Task<std::shared_ptr<CrossPromo::ICreativeData>> LoadVideoCreative(double floor) override;
    std::shared_ptr<CrossPromo::IVideoCreativeView> ShowInterstitial(
        const std::shared_ptr<CrossPromo::ICreativeData>& creativeData) override;
    std::shared_ptr<CrossPromo::IVideoCreativeView> ShowRewardedVideo(
        std::shared_ptr<CrossPromo::ICreativeData>& creativeData) override;
    std::optional<std::map<std::string, std::string>> GetAdditionalParams() override {
        return additionalParams;
    }
    void SetCrossPromoIsChurn(bool value) override { churn = value; }
    bool GetCrossPromoIsChurn() override { return churn; }

    int initialized = 0;
    // The next loads' answers, interstitial and rewarded; null answers no creative.
    std::vector<std::shared_ptr<CrossPromo::ICreativeData>> interstitials;
    std::vector<std::shared_ptr<CrossPromo::ICreativeData>> rewarded;
    std::vector<double> floors;
    int rewardedLoads = 0;
    std::optional<std::map<std::string, std::string>> additionalParams;
    bool churn = false;
    // The view the next show gives; null gives none.
    bool viewsAvailable = true;
    std::shared_ptr<ScriptedCreativeView> lastView;
};

}  // namespace Orvanta::AdsEngine::testing
