#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace com::orvanta::quintavo {

// The daily goals configuration in its textual form: goal sets of goal type names, and thresholds by goal
// type name. A plain record; its keys are its member names.
struct DailyGoalsRemoteConfig {
    std::vector<std::vector<std::string>> Goals;
    std::map<std::string, std::vector<int32_t>> Levels;
    int32_t DaysToIncreaseLevel = 0;
    int32_t DaysToReduceLevel = 0;
    int32_t NoSessionDaysToReduceLevel = 0;
};

}  // namespace com::orvanta::quintavo
