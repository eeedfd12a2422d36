/*
 * Takes a place in the order after the game scene has loaded; its load finishes at once, waiting
 * for nothing.
 */
#include "app/loading/WaitForDataLoadingStage.h"

#include "core/loader/LoadingPriorities.h"

namespace Client::Loading {

int WaitForDataLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterLoadingGameScene;
}

engine::Task<> WaitForDataLoadingStage::LoadAsync(engine::CancellationToken) {
    co_return;
}

}  // namespace Client::Loading
