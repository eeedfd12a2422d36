#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsDefaultController.h"

namespace Orvanta::Ads::testing {

// An ads controller for tests: it records every placement asked for and answers either at once, as nothing
// shown, or only when the test says so (an interstitial is then reported as shown). Each callback is called
// once: it leaves the queue before it runs.
class ScriptedAdsController : public AdsDefaultController {
  public:
    // Holds the requests from now on instead of answering them at once.
    void HoldAnswers(bool hold = true) { _hold = hold; }

    bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                          bool withPopup) override;
    void ShowRewardedOrInter(std::string_view placement, std::function<void(RewardResult)> callback) override;
    // Recorded and answered as ShowRewardedOrInter; RewardedOnlyPlacements lists its placements alone.
    void ShowRewarded(std::string_view placement, std::function<void(RewardResult)> closeCallback) override;

    // The placements asked for, oldest first.
    const std::vector<std::string>& InterstitialPlacements() const { return _interstitials; }
    const std::vector<std::string>& RewardedPlacements() const { return _rewarded; }
    const std::vector<std::string>& RewardedOnlyPlacements() const { return _rewardedOnly; }
    size_t HeldInterstitials() const { return _heldInterstitials.size(); }
    size_t HeldRewarded() const { return _heldRewarded.size(); }

    // Answers the oldest held interstitial (closed after being shown, by default); false when none is held.
    bool CloseInterstitial(bool shown = true);
    // Answers the oldest held rewarded request; false when none is held.
    bool AnswerRewarded(RewardResult result);

  private:
    bool _hold = false;
    std::vector<std::string> _interstitials;
    std::vector<std::string> _rewarded;
    std::vector<std::string> _rewardedOnly;
    std::deque<std::function<void(bool)>> _heldInterstitials;
    std::deque<std::function<void(RewardResult)>> _heldRewarded;
};

}  // namespace Orvanta::Ads::testing
