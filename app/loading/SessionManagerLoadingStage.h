#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "services/progress/RealTimeNewDayCheckService.h"
#include "services/reload/AppReloadService.h"

namespace Client::Loading {

// 2701: a return to the app after half an hour starts a new session, which reloads the app and then updates
// the day, in this order.
class SessionManagerLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Services::Reload::AppReloadService,
                                    Scripts::DataManger::Services::RealTimeNewDayCheckService>;

    static constexpr int NEW_SESSION_TIMEOUT = 1800;
    SessionManagerLoadingStage(std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
                               std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService>
                                   realTimeNewDayCheckService);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService> _realTimeNewDayCheckService;
};

}  // namespace Client::Loading
