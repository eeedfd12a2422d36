#pragma once

#include <vector>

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

}  // namespace Client::GameConstants
