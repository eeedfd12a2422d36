#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "services/reload/IGlobalReInitable.h"

namespace Client::Scripts::DataManger::Services {

// The knowledge classes, as far as the start-up and the menu reach them: no class data exists yet, so the
// classes are never enabled, the menu shows no class badge and the classes window never opens. Main thread
// only.
class ClassesDataService : public ::Client::Services::Reload::IGlobalReInitable {
  public:
    virtual void Dispose() {}
    virtual void LoadData() {}
    virtual void AddFetchRemoteListeners() {}
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta) override { co_return; }

    // The classes, daily-goals and quiz features are on and the class data is valid.
    bool IsEnabled() const { return false; }
    // Enabled, and the player has a class above the first.
    bool IsVisible() const { return false; }
    // Opens the classes window (which leads back through openMenuWindowCallback) only while enabled.
    void OpenClassesWindow(const std::function<void()>& /*openMenuWindowCallback*/) {}
};

}  // namespace Client::Scripts::DataManger::Services
