#include "ads/AdsDefaultController.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Orvanta::Ads {

bool AdsDefaultController::ShowInterstitial(std::string_view placement,
                                            std::function<void(bool)> closeCallback, bool withPopup) {
    engine::Log::Info("[Ads] No interstitial for \"" + std::string(placement) + "\": no ad platform");
    if (closeCallback)
        closeCallback(false);
    return false;
}

void AdsDefaultController::ShowRewarded(std::string_view placement,
                                        std::function<void(RewardResult)> closeCallback) {
    ShowRewardedOrInter(placement, std::move(closeCallback));
}

void AdsDefaultController::ShowRewardedOrInter(std::string_view placement,
                                               std::function<void(RewardResult)> callback) {
    engine::Log::Info("[Ads] No rewarded advertisement for \"" + std::string(placement) +
                      "\": no ad platform");
    if (callback)
        callback(RewardResult::DisabledVideo);
}

}  // namespace Orvanta::Ads
