/*
 * Passes the leaderboard's two theme requests straight on to ThemesDataService and keeps no state
 * of its own.
 */
#pragma once

#include <memory>
#include <tuple>

#include "services/leaderboard/LeaderboardServices.h"
#include "services/themes/ThemesDataService.h"

namespace Client::Scripts::DataManger::Services {

// The leaderboard's view of the themes service, as the root scope registers it.
class ThemesLeaderboardView final : public ILeaderboardThemes {
  public:
    using Interfaces = std::tuple<ILeaderboardThemes>;
    using Dependencies = std::tuple<ThemesDataService>;

    explicit ThemesLeaderboardView(std::shared_ptr<ThemesDataService> themes) : _themes(std::move(themes)) {}

    // Returns the service's own event, so a listener added through this view is attached to the
    // service itself and does not depend on the view staying alive.
    engine::Event<>& OnCompletedTheme() override { return _themes->OnCompletedTheme(); }
    std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t> GetParamsForAnalytics()
        const override {
        return _themes->GetParamsForAnalytics();
    }

  private:
    std::shared_ptr<ThemesDataService> _themes;
};

}  // namespace Client::Scripts::DataManger::Services
