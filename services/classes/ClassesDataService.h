#pragma once

#include <functional>
#include <tuple>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/modes/IQuizClasses.h"
#include "services/reload/IGlobalReInitable.h"

namespace Client::Scripts::DataManger::Services {

// The knowledge classes, as far as the start-up and the menu reach them: no class data exists yet, so the
// classes are never enabled, the menu shows no class badge and the classes window never opens. Main thread
// only.
class ClassesDataService : public ::Client::Services::Reload::IGlobalReInitable,
                           public ::Client::GameLifecycle::Modes::IQuizClasses {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Modes::IQuizClasses>;

    virtual void Dispose() {}
    virtual void LoadData() {}
    virtual void AddFetchRemoteListeners() {}
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta) override { co_return; }

    // The classes, daily-goals and quiz features are on and the class data is valid.
    bool IsEnabled() const override { return false; }
    // Enabled, and the player has a class above the first.
    bool IsVisible() const { return false; }
    // Opens the classes window (which leads back through openMenuWindowCallback) only while enabled.
    void OpenClassesWindow(const std::function<void()>& /*openMenuWindowCallback*/) {}

    engine::Event<>& OnProgressPopupClosed() override { return _onProgressPopupClosed; }
    // There is no class progress to show: the pop-up declines, reporting itself closed first.
    bool OpenProgressPopupAfterQuiz(std::function<void()> /*onAction*/) override {
        _onProgressPopupClosed.Invoke();
        return false;
    }

  private:
    engine::Event<> _onProgressPopupClosed;
};

}  // namespace Client::Scripts::DataManger::Services
