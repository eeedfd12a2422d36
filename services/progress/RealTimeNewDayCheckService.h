#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"

namespace Client::Scripts::DataManger::Services {

// Notices, once per real-time second, that the local date has moved on while the game runs in the
// foreground, and raises OnNewDayDetectedInRealTime once for that change (observers run in the order they
// were attached). A change while the game is paused or closed is not reported: every start of listening takes
// today as the reference. A clock set back changes nothing until a later day than the reference is reached.
// Main thread only.
class RealTimeNewDayCheckService : public engine::di::IDisposable {
  public:
    static constexpr const char* LAST_ACTIVE_DATE_KEY = "lad";

    // Starts listening and follows the application's pause (stop) and resume (start).
    void Init();
    void StartListenNewDayChecking();
    void StopListenNewDayChecking();
    // A new session takes today as the reference.
    void UpdateDateAfterNewSession();
    void Dispose() override;

    engine::Event<>& OnNewDayDetectedInRealTime() { return _onNewDayDetectedInRealTime; }
    engine::DateTime LastActiveDate() const { return _lastActiveDate; }

  private:
    void CheckForNewDay();
    void SetTodayDateAndSave();

    engine::DateTime _lastActiveDate;
    engine::Event<> _onNewDayDetectedInRealTime;
};

}  // namespace Client::Scripts::DataManger::Services
