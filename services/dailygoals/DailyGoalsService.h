#pragma once

#include "engine/tasks/Task.h"
#include "services/reload/IGlobalReInitable.h"

namespace Client::Scripts::DataManger::Services {

// The daily goals, as far as the start-up reaches them: there is no goals configuration yet, so they are
// never enabled and their start-up does nothing. Main thread only.
class DailyGoalsService : public ::Client::Services::Reload::IGlobalReInitable {
  public:
    virtual void Dispose() {}
    virtual engine::Task<> LoadDataAsync() { co_return; }
    virtual void AddListeners() {}
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta) override { co_return; }

    // The feature is on and its configuration is present.
    bool IsEnable() const { return false; }
};

}  // namespace Client::Scripts::DataManger::Services
