#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/common/IGameWindow.h"
#include "gameplay/rules/LettersMapping.h"

namespace Client::GameLifecycle::Data {

// The game-loop payload of the word levels: the level, its board and the screen set up for it.
struct GameLoopArgs {
    bool ContinueGame = false;
    int32_t LivesCount = 0;
    bool RestoreLive = false;
    // Whether the keyboard got a layout; without one the game loop asks for a keyboard type.
    bool IsKeyboardInitialized = false;
    // Board word k's expected answer is entry k.
    std::vector<std::u16string> Words;
    com::orvanta::quintavo::ThemeLevel Level;
    Scripts::Data::DefaultLevelData LevelData;
    Gameplay::LettersMapping LettersMapping;
    IGameWindow* GameWindow = nullptr;
};

}  // namespace Client::GameLifecycle::Data
