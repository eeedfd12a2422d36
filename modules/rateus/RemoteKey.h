#pragma once

#include <cstdint>
#include <string_view>

namespace Orvanta::RateUs::RemoteConfig {

// The rating prompt's remotely configurable thresholds; each member's name is its remote key.
enum class RemoteKey : std::int32_t {
    games_count_for_rate_us = 0,
    games_count_for_repeat_rate_us = 1,
};

std::string_view RemoteKeyName(RemoteKey key);

}  // namespace Orvanta::RateUs::RemoteConfig
