#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace com::orvanta::quintavo {

// A class icon: the picture, by its resource name (the engine has no picture handle yet), and its tint.
// Copied whole wherever it is assigned.
struct ClassesIconData {
    std::string Icon;
    engine::Color Color;
};

// One row of the leaderboard table.
struct LeaderboardPlayerData {
    ClassesIconData PlayerShortClassIcon;
    // The row's place in the whole table, from 1.
    int32_t Place = 0;
    std::string PlayerName;
    int32_t CurrentTopics = 0;
    int32_t PlayerScore = 0;
    bool IsBot = false;
};

}  // namespace com::orvanta::quintavo
