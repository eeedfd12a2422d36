/*
 * Gives two optional time stamps of the quiz progress message as local date-times, leaving the
 * conversion to the LocalWallTime functions in both directions.
 */
#include "model/quizzes/QuizzesUserProgressTime.h"

#include "model/LocalWallTime.h"

namespace com::orvanta::quintavo {

engine::DateTime LastGetQuizDataTime(const QuizzesUserProgressData& progress) {
    // An unset field must be passed as null: the accessor alone would return a default stamp,
    // which can't be told from a stored zero.
    return TimestampToLocalWallTime(progress.has_lastgetquiz() ? &progress.lastgetquiz() : nullptr);
}

void SetLastGetQuizDataTime(QuizzesUserProgressData& progress, engine::DateTime value) {
    *progress.mutable_lastgetquiz() = LocalDateTimeToTimestamp(value);
}

engine::DateTime LastTimeSentNotification(const QuizzesUserProgressData& progress) {
    return TimestampToLocalWallTime(
        progress.has_lastplaningnotificationtime() ? &progress.lastplaningnotificationtime() : nullptr);
}

void SetLastTimeSentNotification(QuizzesUserProgressData& progress, engine::DateTime value) {
    *progress.mutable_lastplaningnotificationtime() = LocalDateTimeToTimestamp(value);
}

}  // namespace com::orvanta::quintavo
