/*
 * Connects a daily level's view to the calendar by keys instead of pointers, so a completed date
 * is noticed on the next access. StoredEntry finds the entry or returns null, and both level
 * accessors then choose between the stored record and the view's own.
 */
#include "model/progress/LevelProgress.h"

#include "model/progress/DailyProgress.h"

namespace com::orvanta::quintavo {

DailyDateLevelProgress::DailyDateLevelProgress(DailyProgressData& daily, engine::DateTime date)
    : _daily(&daily), _monthKey(GetMonthKeyFromDate(date)), _dayKey(GetDayKeyFromDate(date)) {
    const DailyDateProgress* entry = StoredEntry();
    // Copied once, so later wins do not change Progress() of this view.
    _progress = entry ? entry->progress() : -1;
}

DailyDateProgress* DailyDateLevelProgress::StoredEntry() const {
    // Searches without inserting, so making or reading a view adds no month to the calendar.
    auto& months = *_daily->mutable_progressdata();
    const auto month = months.find(_monthKey);
    if (month == months.end()) {
        return nullptr;
    }
    auto& dates = *month->second.mutable_inprogressdates();
    const auto date = dates.find(_dayKey);
    return date != dates.end() ? &date->second : nullptr;
}

const ThemeLevelProgressData& DailyDateLevelProgress::Level() const {
    const DailyDateProgress* entry = StoredEntry();
    return entry && entry->has_currentlevelprogress() ? entry->currentlevelprogress() : _detached;
}

ThemeLevelProgressData& DailyDateLevelProgress::MutableLevel() {
    DailyDateProgress* entry = StoredEntry();
    return entry && entry->has_currentlevelprogress() ? *entry->mutable_currentlevelprogress() : _detached;
}

}  // namespace com::orvanta::quintavo
