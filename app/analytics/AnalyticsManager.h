#pragma once

#include <memory>
#include <tuple>

#include "modules/core/CoreConfig.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Client::Analytics {

// The game's side of the analytics: the configuration it hands the SDK's analytics manager at start-up.
// The game's default parameters and the ad and soft-currency parameters join with the data services they
// read.
class AnalyticsManager {
  public:
    using Dependencies = std::tuple<Modules::Core::CoreConfig>;

    explicit AnalyticsManager(std::shared_ptr<Modules::Core::CoreConfig> coreConfig);

    // The platforms of the core configuration, and the level count of the "cpe_n_all" event read from the
    // remote configuration each time it is asked.
    Orvanta::Analytics::AnalyticsParameters GetParameters() const;

  private:
    std::shared_ptr<Modules::Core::CoreConfig> _coreConfig;
};

}  // namespace Client::Analytics
