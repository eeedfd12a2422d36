#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "gameplay/modes/ModesServices.h"
#include "modules/core/CoreConfig.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Client::Analytics {

// The game's side of the analytics: the configuration it hands the SDK's analytics manager at start-up.
// The game's default parameters and the ad and soft-currency parameters join with the data services they
// read. It also sends the one-time milestone of completed levels.
class AnalyticsManager : public GameLifecycle::Modes::IAnalyticsManager {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::IAnalyticsManager>;
    using Dependencies = std::tuple<Modules::Core::CoreConfig>;

    static constexpr const char* CPE_N_ALL_EVENT = "cpe_n_all";

    explicit AnalyticsManager(std::shared_ptr<Modules::Core::CoreConfig> coreConfig);

    // The platforms of the core configuration, and the level count of the "cpe_n_all" event read from the
    // remote configuration each time it is asked.
    Orvanta::Analytics::AnalyticsParameters GetParameters() const;
    // "cpe_n_all" with "triggering_level", to the main platforms and Adjust without the default parameters,
    // when the count equals the remote milestone; at most once per installation (the event's name is also its
    // preference key).
    void SendCPEnAll(std::int32_t completedLevelsCount) override;

  private:
    std::shared_ptr<Modules::Core::CoreConfig> _coreConfig;
};

}  // namespace Client::Analytics
