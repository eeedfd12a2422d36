#pragma once

#include <cstdint>
#include <string>

#include "Levels.pb.h"
#include "engine/time/DateTime.h"

namespace Client::Scripts::DataManger::testing {

// The puzzle of the day: `levelCount` levels of two clues each, named "Day <yyyy-MM-dd>", keyed by the day's
// UTC midnight and stamped `lastUpdateMs` (Unix ms).
com::orvanta::quintavo::DailyData Daily(engine::DateTime day, int levelCount = 4,
                                        std::int64_t lastUpdateMs = 1000);
// The puzzle as the content servers send it (before encryption).
std::string DailyDocument(const com::orvanta::quintavo::DailyData& daily);
// The server-relative path of the day's puzzle and of its stamp in group "d".
std::string DailyPath(engine::DateTime day);
std::string DailyStampPath(engine::DateTime day);

}  // namespace Client::Scripts::DataManger::testing
