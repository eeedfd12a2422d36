#pragma once

#include <string>

#include "ads/AdInfo.h"
#include "core/tools/IAdsSessionState.h"
#include "engine/event/Event.h"

namespace Orvanta::Ads {

// The program's view of advertising. The session tracking reads its two state flags through the core's
// IAdsSessionState.
class IAdsController : public Core::Tools::IAdsSessionState {
  public:
    // Full-screen ads shown and closed, raised on the main thread; a shown or impression event of an ad comes
    // before its closed event. The music pauses on them.
    engine::Event<const AdInfo&>& OnInterstitialShown() { return _interstitialShown; }
    engine::Event<const AdInfo&>& OnRewardedShown() { return _rewardedShown; }
    // The ad and its placement.
    engine::Event<const AdInfo&, const std::string&>& OnInterstitialImpressionTracked() {
        return _interstitialImpressionTracked;
    }
    engine::Event<const AdInfo&, const std::string&>& OnRewardedImpressionTracked() {
        return _rewardedImpressionTracked;
    }
    engine::Event<const AdInfo&>& OnInterstitialClosed() { return _interstitialClosed; }
    engine::Event<const AdInfo&>& OnRewardedClosed() { return _rewardedClosed; }

  private:
    engine::Event<const AdInfo&> _interstitialShown;
    engine::Event<const AdInfo&> _rewardedShown;
    engine::Event<const AdInfo&, const std::string&> _interstitialImpressionTracked;
    engine::Event<const AdInfo&, const std::string&> _rewardedImpressionTracked;
    engine::Event<const AdInfo&> _interstitialClosed;
    engine::Event<const AdInfo&> _rewardedClosed;
};

}  // namespace Orvanta::Ads
