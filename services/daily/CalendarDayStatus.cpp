/*
 * Derives a calendar day's look from the saved months by testing the cases in order, where the
 * first match wins.
 */
#include "services/daily/CalendarDayStatus.h"

#include "model/progress/DailyProgress.h"

namespace Client::Scripts::DataManger::Services {

CalendarDayStatus CalendarDayStatusOf(
    const google::protobuf::Map<std::int32_t, com::orvanta::quintavo::MonthDailyData>& months,
    engine::DateTime date, engine::DateTime maxDate) {
    // Compares dates without the time, so a later hour on the last playable day still counts as
    // playable.
    if (date.Date() > maxDate.Date())
        return CalendarDayStatus::None;
    auto month = months.find(com::orvanta::quintavo::GetMonthKeyFromDate(date));
    if (month == months.end())
        return CalendarDayStatus::Locked;
    const std::int32_t day = com::orvanta::quintavo::GetDayKeyFromDate(date);
    // Tested before the in-progress entries, so a day found in both is Completed.
    if (month->second.completeddates().contains(day))
        return CalendarDayStatus::Completed;
    auto progress = month->second.inprogressdates().find(day);
    // Negative progress counts as locked, like a missing entry; 0 gives Unlocked and 2 gives
    // InProgress.
    if (progress == month->second.inprogressdates().end() || progress->second.progress() < 0)
        return CalendarDayStatus::Locked;
    return progress->second.progress() == 0 ? CalendarDayStatus::Unlocked : CalendarDayStatus::InProgress;
}

}  // namespace Client::Scripts::DataManger::Services
