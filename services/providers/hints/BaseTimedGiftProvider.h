/*
 * Fills in the shared gift timer for a single free hint: fixed identity, texts and amount, and a
 * claim that needs no outside answer.
 */
#pragma once

#include "services/providers/hints/TimedGiftProviderBase.h"

namespace Client::DataManger::AppDataProvider::Hints {

// A free hint, granted at once when claimed.
class BaseTimedGiftProvider final : public TimedGiftProviderBase {
  public:
    Hints::HintsType HintsType() const override { return Hints::HintsType::FreeHint; }
    std::string ProductId() const override { return "shop_free"; }
    std::string NotificationTitle() const override { return "notification_free_hint_title"; }
    std::string NotificationBody() const override { return "notification_free_hint_body"; }
    std::int32_t RewardAmount() const override { return 1; }
    // Title "free_hint" translated, no description.
    GiftData GetGiftData() const override;
    // The listeners of OnGrantReward run inside this call; the timer stays put until
    // NextHintReward.
    void GetHintReward() override { GrantReward(true); }
};

}  // namespace Client::DataManger::AppDataProvider::Hints
