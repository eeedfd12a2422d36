#pragma once

#include <vector>

#include "engine/math/Color.h"

// The game's shared constants, grouped as the game groups them.
namespace Client::GameConstants {

// Keys of the game's entries in the preferences.
namespace PlayerPrefsKeys {
inline constexpr const char* RemoveListLastModifiedKey = "rllm";
inline constexpr const char* InvalidDailyGoalsCacheCleanupCompletedKey = "idgccck";
}  // namespace PlayerPrefsKeys

// Seconds a content request that asks to run again waits before each further try; the last one repeats.
namespace Retries {
// Text and Protocol Buffers documents from the content servers.
inline const std::vector<float> DEFAULT{5, 5, 5, 5};
// Pictures from the content servers.
inline const std::vector<float> IMAGES_DEFAULT{10, 10, 10, 10};
}  // namespace Retries

// The game's named fixed colours, all opaque.
namespace Colors {
inline constexpr engine::Color BLUE_COLOR = engine::Color::FromBytes(0x4F, 0x8F, 0xD9);
inline constexpr engine::Color BLUE_INACTIVE_COLOR = engine::Color::FromBytes(0xCB, 0xDD, 0xF3);
inline constexpr engine::Color GAMEPLAY_HINT_ACTIVE = engine::Color::FromBytes(0xFF, 0xD1, 0x59);
inline constexpr engine::Color GAMEPLAY_HINT_INACTIVE = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
inline constexpr engine::Color GAMEPLAY_ORANGE_BORDER = engine::Color::FromBytes(0xFF, 0xBA, 0x59);
}  // namespace Colors

}  // namespace Client::GameConstants
