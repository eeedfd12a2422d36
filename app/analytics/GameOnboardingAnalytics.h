#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "gameplay/common/CommonGameplayServices.h"
#include "gametools/ADefaultAnalyticsService.h"
#include "services/user/UserDataService.h"

namespace Client::Analytics {

// The one-time milestones of a new player's first games: the first game after the tutorial, to Firebase once
// per installation, and the game-end milestones, one event per completed-level count the remote value
// "onboarding_game_end_events" lists, sent without the default parameters to Firebase and the attribution
// platform.
class GameOnboardingAnalytics final : public Scripts::Analytics::Services::ADefaultAnalyticsService,
                                      public GameLifecycle::Data::IOnboardingGameAnalytics {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::IOnboardingGameAnalytics>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService>;

    explicit GameOnboardingAnalytics(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user);

    // "onboarding_game_1_start" once, and only when the count is exactly 1.
    void SendOnboardingGameStart(std::int32_t completedLevels) override;
    // "onboarding_game_<n>_end" when the remote milestones list n, the user's levels completed.
    void SendOnboardingGameNEnd() override;

  protected:
    // The SDK's onboarding parameters.
    const Orvanta::Analytics::ParameterGetters* DefaultParams() const override;

  private:
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
};

}  // namespace Client::Analytics
