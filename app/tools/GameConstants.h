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
// The board: cells, their number circles, the clue rows' marks.
inline constexpr engine::Color GAMEPLAY_ORANGE_BORDER = engine::Color::FromBytes(0xFF, 0xBA, 0x59);
inline constexpr engine::Color GAMEPLAY_ORANGE_BACKGROUND = engine::Color::FromBytes(0xFF, 0xD8, 0x74);
inline constexpr engine::Color GAMEPLAY_BLUE_BACKGROUND = engine::Color::FromBytes(0xE3, 0xFE, 0xFF);
inline constexpr engine::Color GAMEPLAY_BLUE_BORDER = engine::Color::FromBytes(0xCF, 0xF4, 0xF5);
inline constexpr engine::Color GAMEPLAY_BLUE_SHADOW = engine::Color::FromBytes(0xD4, 0xE6, 0xFF);
inline constexpr engine::Color GAMEPLAY_BLUE_BORDER_SELECTED = engine::Color::FromBytes(0x07, 0xAC, 0xB5);
inline constexpr engine::Color GAMEPLAY_GREEN_CIRCLE_COMPLETED = engine::Color::FromBytes(0x1F, 0xA6, 0xBC);
inline constexpr engine::Color GAMEPLAY_GREEN_BACKGROUND_COMPLETED =
    engine::Color::FromBytes(0xDF, 0xFF, 0xFC);
inline constexpr engine::Color GAMEPLAY_RED_BACKGROUND = engine::Color::FromBytes(0xFF, 0xE6, 0xE1);
inline constexpr engine::Color GAMEPLAY_GRAY_BORDER = engine::Color::FromBytes(0xE7, 0xEF, 0xF9);
inline constexpr engine::Color GAMEPLAY_GRAY_QUESTION = engine::Color::FromBytes(0xE5, 0xED, 0xF6);
inline constexpr engine::Color GAMEPLAY_GRAY_SHADOW = engine::Color::FromBytes(0xD4, 0xE6, 0xFF);
inline constexpr engine::Color GAMEPLAY_WORD_LETTER_VIEW_BLACK = engine::Color::FromBytes(0x24, 0x39, 0x5F);
inline constexpr engine::Color GAMEPLAY_ORANGE_PRIMARY = engine::Color::FromBytes(0xFF, 0x99, 0x00);
// The settings' unhighlighted font-size labels.
inline constexpr engine::Color DAILY_GOALS_ACTIVE = engine::Color::FromBytes(75, 101, 132);
}  // namespace Colors

}  // namespace Client::GameConstants
