/*
 * Keeps the daily calendar as a map of months, each holding completed dates, in-progress dates and
 * trophy flags. The operations on a date reach their month through GetMonthDailyData, which
 * creates it on demand, and then look the date up by its day key; the monthly count reads the map
 * without creating anything. A stored progress of -1 marks an entry that was neither unlocked nor
 * counted yet, and counting treats it as zero. Completing a date drops its entry together with the
 * level progress in it.
 */
#include "model/progress/DailyProgress.h"

#include <stdexcept>
#include <string>

#include "engine/errors/Errors.h"

namespace com::orvanta::quintavo {

namespace {

// Applies only when a month's record is first made; later code goes by the number of flags stored.
constexpr int32_t kTrophiesPerMonth = 3;
// A completed date stands for this many levels in the monthly count, because its own count was
// erased with its entry.
constexpr int32_t kLevelsPerDate = 4;

// The lookup comes first because the flags may be added only to a new record: the loop appends, so
// running it on an existing month would turn 3 flags into 6. The returned reference points into
// the map, so what callers change is stored at once.
MonthDailyData& GetMonthDailyData(DailyProgressData& daily, engine::DateTime date) {
    auto& months = *daily.mutable_progressdata();
    const int32_t monthKey = GetMonthKeyFromDate(date);
    if (const auto found = months.find(monthKey); found != months.end()) {
        return found->second;
    }
    MonthDailyData& month = months[monthKey];
    for (int32_t i = 0; i < kTrophiesPerMonth; ++i) {
        month.add_receivedtrophies(false);
    }
    return month;
}

DailyDateProgress* FindInProgress(MonthDailyData& month, int32_t dayKey) {
    auto& dates = *month.mutable_inprogressdates();
    const auto found = dates.find(dayKey);
    return found != dates.end() ? &found->second : nullptr;
}

}  // namespace

// The fields fill separate bit ranges, so keys sort in date order: 2024-03-10 gives 132644864 +
// 768 + 10 = 132645642.
int32_t GetDayKeyFromDate(engine::DateTime dateDay) {
    return dateDay.Year() << 16 | dateDay.Month() << 8 | dateDay.Day();
}

// March 2024 gives 518144 + 3 = 518147.
int32_t GetMonthKeyFromDate(engine::DateTime dateMonth) {
    return dateMonth.Year() << 8 | dateMonth.Month();
}

namespace {

// The date of the parts, or std::out_of_range naming the key when they name none.
engine::DateTime DateOfKey(int32_t key, int year, int month, int day) {
    // The constructor does the range check, including the length of the month, and its error is
    // turned into the one the key functions promise.
    try {
        return engine::DateTime(year, month, day);
    } catch (const engine::ArgumentError&) {
        throw std::out_of_range("The key " + std::to_string(key) + " names no date");
    }
}

}  // namespace

// Undoes the packing: 132645642 >> 16 is 2024, the next eight bits give 3 and the lowest eight
// give 10.
engine::DateTime GetDayFromKey(int32_t key) {
    return DateOfKey(key, key >> 16, key >> 8 & 0xff, key & 0xff);
}

engine::DateTime GetMonthFromKey(int32_t monthKey) {
    return DateOfKey(monthKey, monthKey >> 8, monthKey & 0xff, 1);
}

void AddCompletedDate(DailyProgressData& daily, engine::DateTime day) {
    MonthDailyData& month = GetMonthDailyData(daily, day);
    const int32_t dayKey = GetDayKeyFromDate(day);
    // The level progress goes with the entry, so pointers to it end here. Repeating the call
    // changes nothing: the erase finds no entry and the insert leaves the existing key alone.
    month.mutable_inprogressdates()->erase(dayKey);
    month.mutable_completeddates()->insert({dayKey, true});
}

void AddInProgressDate(DailyProgressData& daily, engine::DateTime day, int32_t progress) {
    MonthDailyData& month = GetMonthDailyData(daily, day);
    const int32_t dayKey = GetDayKeyFromDate(day);
    if (DailyDateProgress* entry = FindInProgress(month, dayKey)) {
        if (entry->progress() == -1) {
            // Only the count is set, so letters entered before the unlock stay in the level
            // progress.
            entry->set_progress(progress);
        }
        return;
    }
    DailyDateProgress& entry = (*month.mutable_inprogressdates())[dayKey];
    entry.set_progress(progress);
    // Calling the mutable accessor is enough to make the empty message present, which
    // has_currentlevelprogress tests later.
    entry.mutable_currentlevelprogress();
}

int32_t UpProgressByDate(DailyProgressData& daily, engine::DateTime day) {
    MonthDailyData& month = GetMonthDailyData(daily, day);
    const int32_t dayKey = GetDayKeyFromDate(day);
    if (DailyDateProgress* entry = FindInProgress(month, dayKey)) {
        // Plain addition would turn -1 into 0 and lose the first win, hence the separate case; 0
        // becomes 1 and 2 becomes 3.
        entry->set_progress(entry->progress() == -1 ? 1 : entry->progress() + 1);
        return entry->progress();
    }
    (*month.mutable_inprogressdates())[dayKey].set_progress(1);
    return 1;
}

bool IsDateCompleted(DailyProgressData& daily, engine::DateTime date) {
    return GetMonthDailyData(daily, date).completeddates().contains(GetDayKeyFromDate(date));
}

bool IsDateWasStarted(DailyProgressData& daily, engine::DateTime date) {
    const DailyDateProgress* entry = FindInProgress(GetMonthDailyData(daily, date), GetDayKeyFromDate(date));
    return entry != nullptr && entry->has_currentlevelprogress() &&
           entry->currentlevelprogress().wasstarted();
}

ThemeLevelProgressData* GetLevelProgressDataByDate(DailyProgressData& daily, engine::DateTime date) {
    MonthDailyData& month = GetMonthDailyData(daily, date);
    const int32_t dayKey = GetDayKeyFromDate(date);
    // Tested before the lookup, since a completed date has lost its entry and would otherwise be
    // given a new one at -1.
    if (month.completeddates().contains(dayKey)) {
        return nullptr;
    }
    if (DailyDateProgress* entry = FindInProgress(month, dayKey)) {
        return entry->has_currentlevelprogress() ? entry->mutable_currentlevelprogress() : nullptr;
    }
    DailyDateProgress& entry = (*month.mutable_inprogressdates())[dayKey];
    entry.set_progress(-1);
    return entry.mutable_currentlevelprogress();
}

int32_t GetProgressByDate(DailyProgressData& daily, engine::DateTime date) {
    const DailyDateProgress* entry = FindInProgress(GetMonthDailyData(daily, date), GetDayKeyFromDate(date));
    return entry ? entry->progress() : -1;
}

void ResetLevelProgress(DailyProgressData& daily, engine::DateTime date) {
    // Assigning through the mutable accessor keeps the address of an existing record and creates
    // the record where the entry had none.
    if (DailyDateProgress* entry = FindInProgress(GetMonthDailyData(daily, date), GetDayKeyFromDate(date))) {
        *entry->mutable_currentlevelprogress() = ThemeLevelProgressData();
    }
}

void AddReceivedTrophy(DailyProgressData& daily, engine::DateTime date, int32_t trophyIndex) {
    MonthDailyData& month = GetMonthDailyData(daily, date);
    if (trophyIndex < 0) {
        throw std::out_of_range("trophyIndex must not be negative, was " + std::to_string(trophyIndex));
    }
    // The limit is the stored flag count, so an index past it is ignored instead of growing the
    // list.
    if (trophyIndex < month.receivedtrophies_size()) {
        month.set_receivedtrophies(trophyIndex, true);
    }
}

void GetReceivedTrophies(DailyProgressData& daily, engine::DateTime date, std::vector<bool>& trophies) {
    const auto& flags = GetMonthDailyData(daily, date).receivedtrophies();
    trophies.assign(flags.begin(), flags.end());
}

int32_t GetCountOfCompletedLevelsThisMonth(const DailyProgressData& daily, engine::DateTime currentPageDate) {
    return GetCountOfCompletedLevelsThisMonth(currentPageDate, daily.progressdata());
}

int32_t GetCountOfCompletedLevelsThisMonth(
    engine::DateTime currentPageDate, const google::protobuf::Map<int32_t, MonthDailyData>& progressData) {
    // Looking up with find, not GetMonthDailyData, lets this work on a const map and keeps
    // browsing from adding empty months.
    const auto found = progressData.find(GetMonthKeyFromDate(currentPageDate));
    if (found == progressData.end()) {
        return 0;
    }
    const MonthDailyData& month = found->second;
    int32_t count = kLevelsPerDate * static_cast<int32_t>(month.completeddates().size());
    for (const auto& [dayKey, entry] : month.inprogressdates()) {
        // With two completed dates and entries at 2, 0 and -1, the sum is 8 + 2 + 0 + 0 = 10.
        count += entry.progress() == -1 ? 0 : entry.progress();
    }
    return count;
}

}  // namespace com::orvanta::quintavo
