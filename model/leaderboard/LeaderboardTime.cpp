/*
 * Passes an absent timestamp on as null when converting to local time, because lastupdate() alone
 * would yield a default message and hide the absence.
 */
#include "model/leaderboard/LeaderboardTime.h"

#include "model/LocalWallTime.h"

namespace com::orvanta::quintavo {

engine::DateTime LastUpdateLocal(const LeaderBoardDataProgress& board) {
    return TimestampToLocalWallTime(board.has_lastupdate() ? &board.lastupdate() : nullptr);
}

void SetLastUpdateLocal(LeaderBoardDataProgress& board, engine::DateTime value) {
    *board.mutable_lastupdate() = LocalDateTimeToTimestamp(value);
}

}  // namespace com::orvanta::quintavo
