/*
 * Asks the analytics manager to start the Facebook SDK and then waits a frame. The request comes
 * before the wait, so it has been made whatever becomes of the token.
 */
#include "app/loading/FacebookInitLoadingStage.h"

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Client::Loading {

int FacebookInitLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::SplashHide;
}

engine::Task<> FacebookInitLoadingStage::LoadAsync(engine::CancellationToken token) {
    Orvanta::Analytics::AnalyticsManager::FacebookManualInitialize();
    co_await engine::NextFrame(token);
}

}  // namespace Client::Loading
