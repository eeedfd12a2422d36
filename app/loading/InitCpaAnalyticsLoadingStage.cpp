/*
 * Connects one analytics service to two static events, the end of a remote configuration fetch and
 * a new session. LoadAsync keeps the two handler ids, and Dispose needs them to take the same
 * handlers off again.
 */
#include "app/loading/InitCpaAnalyticsLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "core/tools/SessionManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Loading {

using Orvanta::Core::Tools::SessionManager;
using Orvanta::RemoteConfig::RemoteConfigManager;

InitCpaAnalyticsLoadingStage::InitCpaAnalyticsLoadingStage(
    std::shared_ptr<Analytics::CpaConditionMetAnalyticsService> service)
    : _service(std::move(service)) {}

int InitCpaAnalyticsLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeGdprShow;
}

engine::Task<> InitCpaAnalyticsLoadingStage::LoadAsync(engine::CancellationToken) {
    _service->LoadAsync();
    // Each handler captures its own shared_ptr copy instead of this, so it keeps the service alive
    // by itself and does not depend on the stage's lifetime.
    _fetchHandler = RemoteConfigManager::OnFetchComplete().Add(
        [service = _service](bool fetched) { service->FetchAndReloadIfChanged(fetched); });
    _sessionHandler = SessionManager::OnNewSession().Add([service = _service] { service->LoadAsync(); });
    co_return;
}

void InitCpaAnalyticsLoadingStage::Dispose() {
    RemoteConfigManager::OnFetchComplete().Remove(_fetchHandler);
    SessionManager::OnNewSession().Remove(_sessionHandler);
}

}  // namespace Client::Loading
