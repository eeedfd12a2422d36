#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "app/analytics/CpaConditionMetAnalyticsService.h"
#include "core/loader/ALoadingStage.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"

namespace Client::Loading {

// 1400: starts the attribution counter's loading without waiting for it, again at every new session, and
// hands it the end of every remote fetch. Dispose removes both subscriptions.
class InitCpaAnalyticsLoadingStage : public Orvanta::Modules::Base::ALoadingStage,
                                     public engine::di::IDisposable {
  public:
    using Dependencies = std::tuple<Analytics::CpaConditionMetAnalyticsService>;

    explicit InitCpaAnalyticsLoadingStage(
        std::shared_ptr<Analytics::CpaConditionMetAnalyticsService> service);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
    void Dispose() override;

  private:
    std::shared_ptr<Analytics::CpaConditionMetAnalyticsService> _service;
    engine::HandlerId _fetchHandler{};
    engine::HandlerId _sessionHandler{};
};

}  // namespace Client::Loading
