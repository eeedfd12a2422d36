/*
 * Sets the session timeout and subscribes two services to the new session event; neither is called
 * until that event fires.
 */
#include "app/loading/SessionManagerLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "core/tools/SessionManager.h"

namespace Client::Loading {

SessionManagerLoadingStage::SessionManagerLoadingStage(
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService> realTimeNewDayCheckService)
    : _appReloadService(std::move(appReloadService)),
      _realTimeNewDayCheckService(std::move(realTimeNewDayCheckService)) {}

int SessionManagerLoadingStage::Priority() const {
    // One above AfterGameReady, so it differs from a stage that uses that value itself.
    return Orvanta::Modules::Base::LoadingPriorities::AfterGameReady + 1;
}

engine::Task<> SessionManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    using Orvanta::Core::Tools::SessionManager;
    // 1800 seconds / 60 = 30 minutes.
    SessionManager::SetCustomNewSessionTimeout(NEW_SESSION_TIMEOUT);
    // The reload is added before the date update; swapping the two Add calls would change the
    // order the header promises.
    SessionManager::OnNewSession().Add([reload = _appReloadService] { reload->SimulateNewSession(); });
    SessionManager::OnNewSession().Add(
        [newDay = _realTimeNewDayCheckService] { newDay->UpdateDateAfterNewSession(); });
    co_return;
}

}  // namespace Client::Loading
