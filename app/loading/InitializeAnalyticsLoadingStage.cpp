/*
 * Passes the analytics manager's parameters to the shared provider in one step, with nothing
 * awaited.
 */
#include "app/loading/InitializeAnalyticsLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"

namespace Client::Loading {

InitializeAnalyticsLoadingStage::InitializeAnalyticsLoadingStage(
    std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> analyticsParametersProvider,
    std::shared_ptr<Analytics::AnalyticsManager> analyticsManager)
    : _analyticsParametersProvider(std::move(analyticsParametersProvider)),
      _analyticsManager(std::move(analyticsManager)) {}

int InitializeAnalyticsLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeDataLoading;
}

engine::Task<> InitializeAnalyticsLoadingStage::LoadAsync(engine::CancellationToken) {
    _analyticsParametersProvider->SetParameters(_analyticsManager->GetParameters());
    // The body has no co_await, so this co_return is what makes it a coroutine; without it the
    // function would have to build and return a Task itself.
    co_return;
}

}  // namespace Client::Loading
