#include "services/providers/hints/AdTimedGiftProvider.h"

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"

namespace Client::DataManger::AppDataProvider::Hints {

using Orvanta::Core::Tools::Extensions::Translate;

GiftData AdTimedGiftProvider::GetGiftData() const {
    return {Hints::HintsType::BonusHint,
            engine::Format(Translate("plus_bonus_hints_count_0"), RewardAmount()),
            Translate("watching_video_bunus_hints")};
}

void AdTimedGiftProvider::GetHintReward() {
    // The advertisement may close after the provider is gone (a new one is made after each remote fetch).
    std::weak_ptr<int> alive = _alive;
    _adsController->ShowRewarded(PLACEMENT, [this, alive](Orvanta::Ads::RewardResult result) {
        if (!alive.expired())
            GrantReward(result == Orvanta::Ads::RewardResult::Finished);
    });
}

}  // namespace Client::DataManger::AppDataProvider::Hints
