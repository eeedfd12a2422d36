/*
 * Stands in for real ad shows: each request is logged, then answered at once or queued until the
 * test answers it. The interstitial and rewarded queues are separate, and each is answered oldest
 * first.
 */
#include "ads/testing/ScriptedAdsController.h"

#include <utility>

namespace Orvanta::Ads::testing {

bool ScriptedAdsController::ShowInterstitial(std::string_view placement,
                                             std::function<void(bool)> closeCallback, bool withPopup) {
    _interstitials.emplace_back(placement);
    if (!_hold) {
        if (closeCallback)
            closeCallback(false);
        return false;
    }
    // An empty callback is queued too, so the held count matches the requests and
    // CloseInterstitial still returns true for it.
    _heldInterstitials.push_back(std::move(closeCallback));
    return true;
}

void ScriptedAdsController::ShowRewardedOrInter(std::string_view placement,
                                                std::function<void(RewardResult)> callback) {
    _rewarded.emplace_back(placement);
    if (!_hold) {
        if (callback)
            callback(RewardResult::DisabledVideo);
        return;
    }
    _heldRewarded.push_back(std::move(callback));
}

void ScriptedAdsController::ShowRewarded(std::string_view placement,
                                         std::function<void(RewardResult)> closeCallback) {
    _rewardedOnly.emplace_back(placement);
    // The placement therefore lands in both rewarded lists, but only one callback is held.
    ShowRewardedOrInter(placement, std::move(closeCallback));
}

bool ScriptedAdsController::CloseInterstitial(bool shown) {
    if (_heldInterstitials.empty())
        return false;
    // Taken out before the call, so a callback that asks for another ad can add to the queue
    // without disturbing this entry.
    auto callback = std::move(_heldInterstitials.front());
    _heldInterstitials.pop_front();
    if (callback)
        callback(shown);
    return true;
}

bool ScriptedAdsController::AnswerRewarded(RewardResult result) {
    if (_heldRewarded.empty())
        return false;
    auto callback = std::move(_heldRewarded.front());
    _heldRewarded.pop_front();
    if (callback)
        callback(result);
    return true;
}

}  // namespace Orvanta::Ads::testing
