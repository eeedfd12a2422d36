/*
 * Starts the progress provider's initialisation and ends without its result.
 */
#include "app/loading/LoadGameProgressStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"

namespace Client::Loading {

LoadGameProgressStage::LoadGameProgressStage(
    std::shared_ptr<DataManger::AppDataProvider::ProgressDataProvider> progressDataProvider)
    : _progressDataProvider(std::move(progressDataProvider)) {}

// InitProvidersFoldersLoadingStage has the same priority, so the number alone sets no order
// between the two.
int LoadGameProgressStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterGdprAccepted;
}

engine::Task<> LoadGameProgressStage::LoadAsync(engine::CancellationToken) {
    // After Forget, the end of this stage does not show that the initialisation has finished.
    _progressDataProvider->InitializeAsync().Forget();
    co_return;
}

}  // namespace Client::Loading
