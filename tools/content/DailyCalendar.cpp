/*
 * Works out the days around a given date and picks the levels for one day from plain source data,
 * keeping no state. The returned level pointers refer into the DailySource, which must outlive
 * them and stay unchanged.
 */
#include "tools/content/DailyCalendar.h"

namespace Quintavo::Content {

std::vector<std::chrono::sys_days> DailyCalendar::Window(const DailySource& daily, std::chrono::sys_days today) {
    std::vector<std::chrono::sys_days> days;
    for (int offset = -daily.daysBefore; offset <= daily.daysAfter; ++offset)
        days.push_back(today + std::chrono::days(offset));
    return days;
}

std::vector<const LevelSource*> DailyCalendar::LevelsOf(const DailySource& daily, std::chrono::sys_days day) {
    std::vector<const LevelSource*> levels;
    for (const DaySource& own : daily.days) {
        // A day's own entry wins even when its level list is empty; the pool is not consulted
        // then.
        if (std::chrono::sys_days(own.date) == day) {
            for (const LevelSource& level : own.levels)
                levels.push_back(&level);
            return levels;
        }
    }
    if (!daily.rotate || daily.pool.size() < static_cast<size_t>(LevelsPerDay))
        return levels;
    auto index = (day - std::chrono::sys_days(FirstDay)).count();
    auto size = static_cast<long long>(daily.pool.size());
    for (int i = 0; i < LevelsPerDay; ++i) {
        // The second modulo keeps days before FirstDay in range. With a pool of 6 and index -1, i
        // = 0 gives -4 % 6 = -4, then 2, so that day plays positions 2 to 5.
        long long position = ((index * LevelsPerDay + i) % size + size) % size;
        levels.push_back(&daily.pool[static_cast<size_t>(position)]);
    }
    return levels;
}

}  // namespace Quintavo::Content
