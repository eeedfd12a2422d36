#pragma once

#include <memory>

#include "ads/IAdsController.h"
#include "services/providers/hints/TimedGiftProviderBase.h"

namespace Client::DataManger::AppDataProvider::Hints {

// Bonus hints, granted when the player has watched a rewarded advertisement to its end.
class AdTimedGiftProvider final : public TimedGiftProviderBase {
  public:
    static constexpr const char* PLACEMENT = "shop_hint";

    explicit AdTimedGiftProvider(std::shared_ptr<Orvanta::Ads::IAdsController> adsController)
        : _adsController(std::move(adsController)) {}

    Hints::HintsType HintsType() const override { return Hints::HintsType::BonusHint; }
    std::string ProductId() const override { return "shop_bonus"; }
    std::string NotificationTitle() const override { return "notification_bonus_hints_title"; }
    std::string NotificationBody() const override { return "notification_bonus_hints_body"; }
    std::int32_t RewardAmount() const override { return 2; }
    // Title "plus_bonus_hints_count_0" with the amount in place of {0}; description
    // "watching_video_bunus_hints"; both translated.
    GiftData GetGiftData() const override;
    // Shows a rewarded advertisement at "shop_hint"; grants only when it was watched to its end.
    void GetHintReward() override;

  private:
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
    // Expires with the provider, so that a late answer of the advertisement reaches nobody.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace Client::DataManger::AppDataProvider::Hints
