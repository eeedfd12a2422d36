#pragma once

#include <chrono>
#include <vector>

#include "tools/content/ContentSources.h"

namespace Quintavo::Content {

// Which levels a day of the daily window plays.
class DailyCalendar {
  public:
    // Levels of one daily day.
    static constexpr int LevelsPerDay = 4;
    // The first day of the daily mode; the rotation counts days from it, so a day keeps its levels
    // whenever the content is compiled.
    static constexpr std::chrono::year_month_day FirstDay{std::chrono::year{2023}, std::chrono::January,
                                                          std::chrono::day{1}};

    // The days of the window around today, in order.
    static std::vector<std::chrono::sys_days> Window(const DailySource& daily, std::chrono::sys_days today);
    // The day's own entry, else with the rotation rule the pool's levels in turn; empty when the day has none.
    static std::vector<const LevelSource*> LevelsOf(const DailySource& daily, std::chrono::sys_days day);
};

}  // namespace Quintavo::Content
