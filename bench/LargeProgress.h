#pragma once

#include "Saves.pb.h"

// A player of a year and more: every day of a year in the daily calendar (a few left in progress), the day's
// goals, a full leaderboard, the class ladder, today's completed themes and a level half typed in (about
// 11 kB encoded).
void FillLargeProgress(com::orvanta::quintavo::ProgressData& progress);
