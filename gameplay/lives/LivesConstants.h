#pragma once

#include <string_view>

namespace Orvanta::Core::Lives {

// The keys of the lives' timed calls on the main timer.
struct LivesConstants {
    static constexpr std::string_view LifeRestoreTimerKey = "life_restore";
    static constexpr std::string_view LifeUnlimitedFinishedTimerKey = "life_unlimited_finished";
};

}  // namespace Orvanta::Core::Lives
