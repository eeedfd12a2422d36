/*
 * Holds a reference date and compares it with the local date on MainTimer's tick. Init subscribes
 * to the tick and to pause and unpause, a start of listening or a new session moves the reference
 * to today, and Dispose takes all the subscriptions back. Each move of the reference is also
 * written to the preferences.
 */
#include "services/progress/RealTimeNewDayCheckService.h"

#include "core/tools/ApplicationPauseExecute.h"
#include "core/tools/MainTimer.h"
#include "core/tools/PlayerPrefsExtensions.h"

namespace Client::Scripts::DataManger::Services {

using Orvanta::Core::Tools::ApplicationPauseExecute;
using Orvanta::Core::Tools::MainTimer;

void RealTimeNewDayCheckService::Init() {
    StartListenNewDayChecking();
    ApplicationPauseExecute::OnApplicationPauseEvent().Add(
        this, &RealTimeNewDayCheckService::StopListenNewDayChecking);
    ApplicationPauseExecute::OnApplicationUnpauseEvent().Add(
        this, &RealTimeNewDayCheckService::StartListenNewDayChecking);
}

void RealTimeNewDayCheckService::StartListenNewDayChecking() {
    // Listening twice would check twice a second; once is enough.
    MainTimer::EveryRealtimeSecondTime().Remove(this, &RealTimeNewDayCheckService::CheckForNewDay);
    MainTimer::EveryRealtimeSecondTime().Add(this, &RealTimeNewDayCheckService::CheckForNewDay);
    // Taking today here is what leaves a midnight passed during a pause unreported.
    SetTodayDateAndSave();
}

void RealTimeNewDayCheckService::StopListenNewDayChecking() {
    MainTimer::EveryRealtimeSecondTime().Remove(this, &RealTimeNewDayCheckService::CheckForNewDay);
}

void RealTimeNewDayCheckService::UpdateDateAfterNewSession() {
    SetTodayDateAndSave();
}

void RealTimeNewDayCheckService::Dispose() {
    StopListenNewDayChecking();
    ApplicationPauseExecute::OnApplicationPauseEvent().Remove(
        this, &RealTimeNewDayCheckService::StopListenNewDayChecking);
    ApplicationPauseExecute::OnApplicationUnpauseEvent().Remove(
        this, &RealTimeNewDayCheckService::StartListenNewDayChecking);
}

void RealTimeNewDayCheckService::CheckForNewDay() {
    // With 10 March as the reference, 9 and 10 March return here and 11 March goes on.
    if (_lastActiveDate.Date() >= engine::DateTime::Now().Date())
        return;
    // Observers run before the reference moves, so LastActiveDate still gives the old day during
    // their calls.
    _onNewDayDetectedInRealTime.Invoke();
    SetTodayDateAndSave();
}

void RealTimeNewDayCheckService::SetTodayDateAndSave() {
    _lastActiveDate = engine::DateTime::Today();
    Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::SetDate(LAST_ACTIVE_DATE_KEY, _lastActiveDate);
}

}  // namespace Client::Scripts::DataManger::Services
