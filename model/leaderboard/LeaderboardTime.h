#pragma once

#include "Leaderboard.pb.h"
#include "engine/time/DateTime.h"

namespace com::orvanta::quintavo {

// LastUpdate of the board as a local date-time, in the local wall-time form of model/LocalWallTime.h: the
// minimum date-time while it is absent.
engine::DateTime LastUpdateLocal(const LeaderBoardDataProgress& board);
// Stores a new LastUpdate holding the value's local reading.
void SetLastUpdateLocal(LeaderBoardDataProgress& board, engine::DateTime value);

}  // namespace com::orvanta::quintavo
