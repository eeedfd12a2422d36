#pragma once

#include "Leaderboard.pb.h"

namespace Client::Tools::Extensions {

// The leaderboard rank for a number of topics: gold from 4 on, silver at 3, bronze below.
com::orvanta::quintavo::RankType GetRankByTopics(int topics);

}  // namespace Client::Tools::Extensions
