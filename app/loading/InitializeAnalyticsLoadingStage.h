/*
 * Declares an early loading stage that joins two shared services: the manager that yields the
 * analytics parameters and the provider that receives them.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/analytics/AnalyticsManager.h"
#include "core/loader/ALoadingStage.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Client::Loading {

// 100: publishes the game's analytics configuration, which the SDK's analytics take at 300.
class InitializeAnalyticsLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies =
        std::tuple<Orvanta::Analytics::AnalyticsParametersProvider, Analytics::AnalyticsManager>;

    // The parameters follow the order of the types in Dependencies; keep the two lists in step
    // when one changes.
    InitializeAnalyticsLoadingStage(
        std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> analyticsParametersProvider,
        std::shared_ptr<Analytics::AnalyticsManager> analyticsManager);

    int Priority() const override;
    // The token goes unused, as the work is a single call with no wait to cancel.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> _analyticsParametersProvider;
    std::shared_ptr<Analytics::AnalyticsManager> _analyticsManager;
};

}  // namespace Client::Loading
