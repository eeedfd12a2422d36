/*
 * Takes a place in the loading order before the game scene loads; its load finishes at once,
 * without any work.
 */
#include "app/loading/UserDataServiceInitializeStage.h"

#include "core/loader/LoadingPriorities.h"

namespace Client::Loading {

int UserDataServiceInitializeStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeLoadingGameScene;
}

engine::Task<> UserDataServiceInitializeStage::LoadAsync(engine::CancellationToken) {
    co_return;
}

}  // namespace Client::Loading
