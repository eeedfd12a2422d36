#pragma once

#include "Saves.pb.h"

namespace com::orvanta::quintavo {

// Whether the attempt holds any letter: a completed letter number or a typed letter.
bool HasProgress(const ThemeLevelProgressData& level);

}  // namespace com::orvanta::quintavo
