#pragma once

#include "Quizzes.pb.h"
#include "engine/time/DateTime.h"

namespace com::orvanta::quintavo {

// Date-time views over the quiz standing's time stamps, in the local wall-time form of model/LocalWallTime.h:
// reading gives the stored reading marked local (the minimum date-time while absent); writing stores the
// value's reading whatever its kind.
engine::DateTime LastGetQuizDataTime(const QuizzesUserProgressData& progress);
void SetLastGetQuizDataTime(QuizzesUserProgressData& progress, engine::DateTime value);
engine::DateTime LastTimeSentNotification(const QuizzesUserProgressData& progress);
void SetLastTimeSentNotification(QuizzesUserProgressData& progress, engine::DateTime value);

}  // namespace com::orvanta::quintavo
