#pragma once

#include <cstdint>

namespace Client::Scripts::Data {

// The parts of the game that can be switched on and off per player. Books has no feature object.
enum class FeatureType : std::int32_t {
    DailyGoals = 0,
    Books = 1,
    Daily = 2,
    Quiz = 3,
    Classes = 4,
};

}  // namespace Client::Scripts::Data
