#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// What the menu's place panel shows: the player's league (a RankType number) and score now, and those before
// the last completed theme, from which it animates while IsAnimated is set.
struct PlaceViewData {
    bool IsAnimated = false;
    std::int32_t TargetScore = 0;
    std::int32_t TargetPlace = 0;
    std::int32_t LastScore = 0;
    std::int32_t LastPlace = 0;

    bool operator==(const PlaceViewData&) const = default;
};

}  // namespace Client::Scripts::DataManger::Services
