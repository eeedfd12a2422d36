#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Client::Scripts::DataManger::Services {

// One row of the remote interstitial delay table: the delay for the levels [a] (a and every level after it)
// or [a, b] (a to b, both included). Levels of any other length never match.
struct DelayRange {
    std::int32_t Delay = 0;
    std::vector<std::int32_t> Levels;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"delay", &DelayRange::Delay},
                          engine::json::Field{"levels", &DelayRange::Levels}};
    }
};

// The delay used when nothing else applies, and the table a bad remote text stands for.
inline constexpr std::int32_t DEFAULT_DELAY = 90;

// One range: DEFAULT_DELAY from level 0 on.
std::vector<DelayRange> GetDefaultDelayRanges();

// The table a remote text describes. Blank or unreadable text, anything but a list, or a member of the wrong
// kind gives the default table; a range without its delay or with missing or empty levels is left out, so
// the result may be empty. Never throws.
std::vector<DelayRange> ParseDelayRanges(std::string_view json);

// The delay of the first range that holds the level about to be played (completedLevels + 1); DEFAULT_DELAY
// when none does.
std::int32_t GetDelayForLevel(std::int32_t completedLevels, const std::vector<DelayRange>& ranges);

}  // namespace Client::Scripts::DataManger::Services
