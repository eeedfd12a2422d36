#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// The interstitial delay by the player's completed levels ("interDelayByLevels"), as the start-up reaches it:
// the ads controller shows no interstitial yet, so the delay is not applied. Main thread only.
class DynamicInterstitialDelayService {
  public:
    void Initialize() {}
    // Follows the completed-levels count.
    void UpdateDefaultInterByLevel(std::int32_t completedLevels) {}
};

}  // namespace Client::Scripts::DataManger::Services
