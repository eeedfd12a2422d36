#pragma once

#include <functional>
#include <string_view>

#include "ads/RewardResult.h"
#include "core/tools/IAdsSessionState.h"

namespace Orvanta::Ads {

// The program's view of advertising. The session tracking reads its two state flags through the core's
// IAdsSessionState.
class IAdsController : public Core::Tools::IAdsSessionState {
  public:
    // Shows an interstitial of the placement when the controller allows one, and says whether it did.
    // closeCallback (may be empty) is called exactly once: with true when the shown interstitial closes, or
    // at once with false when none is shown.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                                  bool withPopup) = 0;
    // Shows a rewarded advertisement, or an interstitial in its place, and calls back exactly once with how
    // it ended.
    virtual void ShowRewardedOrInter(std::string_view placement,
                                     std::function<void(RewardResult)> callback) = 0;
};

}  // namespace Orvanta::Ads
