/*
 * Initialises the feature states and then has them follow the remote configuration's fetches.
 */
#include "app/loading/FeaturesServiceInitializeStage.h"

#include <utility>

#include "gametools/ElementSizeHelper.h"

namespace Client::Loading {

FeaturesServiceInitializeStage::FeaturesServiceInitializeStage(
    std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> featuresStateService)
    : _featuresStateService(std::move(featuresStateService)) {}

engine::Task<> FeaturesServiceInitializeStage::LoadAsync(engine::CancellationToken) {
    Windows::ElementSizeHelper::Init();
    co_await _featuresStateService->InitializeAsync();
    // Added only once the initialisation has ended, so no fetch reaches the states through these
    // listeners before then.
    _featuresStateService->AddFetchRemoteListeners();
}

}  // namespace Client::Loading
