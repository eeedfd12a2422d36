/*
 * Loads the user record, then fills in a missing user id from analytics.
 */
#include "app/loading/SetupUserIdLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Client::Loading {

SetupUserIdLoadingStage::SetupUserIdLoadingStage(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService)
    : _userDataService(std::move(userDataService)) {}

int SetupUserIdLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterGdprAccepted + 1;
}

engine::Task<> SetupUserIdLoadingStage::LoadAsync(engine::CancellationToken) {
    // Awaited before the id is tested: on a record not yet loaded the id could look empty, and the
    // stored one would be replaced.
    co_await _userDataService->LoadDataAsync();
    if (_userDataService->UserId().empty())
        _userDataService->SetUserId(Orvanta::Analytics::AnalyticsManager::GetUserId());
}

}  // namespace Client::Loading
