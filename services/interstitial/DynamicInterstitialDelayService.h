#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/IAdsController.h"
#include "services/interstitial/DelayRange.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The ads controller's default pause between interstitials, by the player's completed levels: a remote table
// of level ranges ("interDelayByLevels") gives the delay of the level about to be played. The table is read
// at Initialize and again after every fetch that changed its text; the delay is re-evaluated after every
// completed level and handed to the controller only when it changes. Lives for the whole run. Main thread
// only.
class DynamicInterstitialDelayService {
  public:
    static constexpr const char* DELAYS_KEY = "interDelayByLevels";

    using Dependencies = std::tuple<Orvanta::Ads::IAdsController, UserDataService>;

    DynamicInterstitialDelayService(std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
                                    std::shared_ptr<UserDataService> userDataService);

    // Applies the remote table for the completed levels, then follows the remote configuration's fetches.
    void Initialize();
    // Re-evaluates the delay for the completed-levels count with the table in force.
    void UpdateDefaultInterByLevel(std::int32_t countOfCompletedLevels);

    // The delay last handed to the controller; none before the first evaluation.
    std::optional<std::int32_t> Delay() const { return _delay; }

  private:
    void OnRemoteConfigFetched(bool fetched);
    void UpdateDefaultInterDelayFromConfigIfRequired(std::int32_t countOfCompletedLevels);

    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
    std::shared_ptr<UserDataService> _userDataService;
    std::optional<std::string> _delaysJson;
    std::optional<std::vector<DelayRange>> _delayRanges;
    // Unset at first, so that the first evaluation reaches the controller whatever it yields.
    std::optional<std::int32_t> _delay;
};

}  // namespace Client::Scripts::DataManger::Services
