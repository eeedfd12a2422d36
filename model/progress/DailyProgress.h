#pragma once

#include <cstdint>
#include <vector>

#include "Saves.pb.h"
#include "engine/time/DateTime.h"

namespace com::orvanta::quintavo {

// The daily calendar's bookkeeping on DailyProgressData. Dates count by their calendar fields alone (year,
// month, day): the time of day and the kind play no part. Months are keyed by month keys, dates within a
// month by day keys. Every operation that takes a date, except the two counts, makes the month's record when
// it is missing (with three unclaimed trophies), questions included.

// Day key: year << 16 | month << 8 | day. Month key: year << 8 | month.
int32_t GetDayKeyFromDate(engine::DateTime dateDay);
int32_t GetMonthKeyFromDate(engine::DateTime dateMonth);
// The key's date, or the first day of the key's month, at 00:00 and of unspecified kind. A key that names no
// date throws std::out_of_range.
engine::DateTime GetDayFromKey(int32_t key);
engine::DateTime GetMonthFromKey(int32_t monthKey);

// Moves the date from the in-progress dates to the completed ones.
void AddCompletedDate(DailyProgressData& daily, engine::DateTime day);
// Unlocks the date: a date without entry gets one with the progress and an empty level progress. An entry
// still at -1 (made when its level progress was first asked for) takes the progress, so an unlock sticks;
// any other entry stays as it is.
void AddInProgressDate(DailyProgressData& daily, engine::DateTime day, int32_t progress);
// Counts one more completed level of the date (-1 counts as 0) and returns the new count. A date without
// entry gets one with 1 and no level progress.
int32_t UpProgressByDate(DailyProgressData& daily, engine::DateTime day);
bool IsDateCompleted(DailyProgressData& daily, engine::DateTime date);
// Whether the date's level progress exists and was started.
bool IsDateWasStarted(DailyProgressData& daily, engine::DateTime date);
// The level progress of the date's level in play; null for a completed date, and for an entry that has none.
// A date without entry gets one at -1 with an empty level progress. The pointer stays valid until the entry
// leaves the calendar (AddCompletedDate); a reset empties the record in place.
ThemeLevelProgressData* GetLevelProgressDataByDate(DailyProgressData& daily, engine::DateTime date);
// The date's completed-level count; -1 when it has no entry (none is made).
int32_t GetProgressByDate(DailyProgressData& daily, engine::DateTime date);
// Gives the date's entry, when it has one, a new empty level progress; its count stays.
void ResetLevelProgress(DailyProgressData& daily, engine::DateTime date);
// Marks the month's trophy claimed; an index past the last trophy changes nothing, a negative one throws
// std::out_of_range.
void AddReceivedTrophy(DailyProgressData& daily, engine::DateTime date, int32_t trophyIndex);
// Sets trophies to a copy of the month's trophy flags.
void GetReceivedTrophies(DailyProgressData& daily, engine::DateTime date, std::vector<bool>& trophies);
// Completed daily levels of the page's month: four per completed date plus the counts of the dates in
// progress (-1 counting 0); 0 for a month without record, and no record is made.
int32_t GetCountOfCompletedLevelsThisMonth(const DailyProgressData& daily, engine::DateTime currentPageDate);
int32_t GetCountOfCompletedLevelsThisMonth(
    engine::DateTime currentPageDate, const google::protobuf::Map<int32_t, MonthDailyData>& progressData);

}  // namespace com::orvanta::quintavo
