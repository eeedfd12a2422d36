#pragma once

#include <cstdint>

#include "Saves.pb.h"
#include "engine/time/DateTime.h"

namespace Client::Scripts::DataManger::Services {

// The look of a calendar day: None (after the last playable day), Locked (no ad watched yet), Unlocked
// (watched, no level won), InProgress (one to three levels won), Completed.
enum class CalendarDayStatus { None = 0, Locked = 1, Unlocked = 2, InProgress = 3, Completed = 4 };

// The day's look from the saved months; days after maxDate are None.
CalendarDayStatus CalendarDayStatusOf(
    const google::protobuf::Map<std::int32_t, com::orvanta::quintavo::MonthDailyData>& months,
    engine::DateTime date, engine::DateTime maxDate);

}  // namespace Client::Scripts::DataManger::Services
