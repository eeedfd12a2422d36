#pragma once

#include "ads/AdsDefaultController.h"

namespace Client::Managers {

// The game's ads controller. The ad platform is not built, so it is the default controller that never shows
// an advertisement; Initialize runs once, at the end of the start-up.
class ClientAdsController final : public Orvanta::Ads::AdsDefaultController {
  public:
    void Initialize();
    bool IsInitialized() const { return _initialized; }

  private:
    bool _initialized = false;
};

}  // namespace Client::Managers
