#pragma once

#include <cstdint>

namespace Orvanta::Analytics {

// A set of analytics platforms, as bit flags.
enum class AnalyticPlatforms : std::int32_t {
    None = 0,
    Firebase = 1,
    Adjust = 2,
    Facebook = 4,
    Engine = 8,
    Huawei = 128,
};

constexpr AnalyticPlatforms operator|(AnalyticPlatforms a, AnalyticPlatforms b) {
    return static_cast<AnalyticPlatforms>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(AnalyticPlatforms set, AnalyticPlatforms flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

// How the attribution platform asks for the push token of its uninstall tracking.
enum class UninstallTrackingPushTokenRequestMode : std::int32_t {
    Automatic = 0,
    Manual = 1,
};

}  // namespace Orvanta::Analytics
