#pragma once

#include "engine/event/Event.h"

namespace Orvanta::Ads {

// A pop-up shown before an interstitial; the interstitial starts when it closes.
class IAdsInterstitialPopup {
  public:
    virtual ~IAdsInterstitialPopup() = default;
    virtual engine::Event<>& OnClosed() = 0;
};

}  // namespace Orvanta::Ads
