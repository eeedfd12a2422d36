#pragma once

#include "Levels.pb.h"
#include "gameplay/board/DefaultLevelData.h"

namespace Client::Windows::testing {

// A small prepared level: the clues CAT, YES (its E locked until a neighbour is solved) and SEA, and the
// phrase "CATS / SAY YES" in two rows. Letter numbers: C 1, A 2, T 3, S 4, Y 5, E 6.
struct BoardLevel {
    BoardLevel();

    com::orvanta::quintavo::ThemeLevel level;
    Scripts::Data::DefaultLevelData data;
};

}  // namespace Client::Windows::testing
