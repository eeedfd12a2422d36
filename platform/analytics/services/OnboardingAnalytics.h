#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/models/ILevelsCompletedDataProvider.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/IAdjustTokens.h"

namespace Orvanta::Analytics::Services {

// The analytics events of the tutorial and of the game-end milestones of new players, to Firebase and
// Adjust without the common parameters. An event's set is the manager's onboarding getters, then the given
// parameters where the getters name none. The milestones and their attribution tokens come from the remote
// "onboarding_game_end_events" (level counts as decimal texts to store keys to tokens; this build reads
// "gp"); they are read when the token table is built, and until then no milestone is sent.
class OnboardingAnalytics : public Interfaces::IAdjustTokens {
  public:
    using Dependencies = std::tuple<Core::DataModel::ILevelsCompletedDataProvider>;
    using Interfaces = std::tuple<Interfaces::IAdjustTokens>;

    explicit OnboardingAnalytics(
        std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> onboardingDataProvider);

    void SendOnboardingTutorialStart(const EventParameters& parameters = {});
    void SendOnboardingTutorialEnd(const EventParameters& parameters = {});
    void SendOnboardingTutorialSkip(const EventParameters& parameters = {});
    // "onboarding_game_<N>_end" when the completed-level count N is a milestone; the game calls it on every
    // win.
    void SendOnboardingGameNEnd();

    // "onboarding_game_<N>_end" to the "gp" token of each milestone that has one. A remote value that is
    // empty gives none and keeps the milestones read before; one that is not such a JSON object gives none
    // (logged once per run) and keeps them too. Entries of another kind are left out.
    Core::Tools::OrderedDictionary<std::string, std::string> GetAdjustTokens() const override;

  private:
    using Milestones = std::map<std::int32_t, std::map<std::string, std::string>>;

    void Send(std::string_view key, const EventParameters& parameters);

    std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> _onboardingDataProvider;
    mutable std::optional<Milestones> _adjustOnboardingGameNEndTokens;
    mutable bool _unreadableLogged = false;
};

}  // namespace Orvanta::Analytics::Services
