#pragma once

#include <memory>

#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/TutorialWindow.h"

namespace Client::UI::Tutorial {

// What the tutorial's parts on the board look like.
struct TutorialWindowTemplateSettings {
    // The dimmed background over the board.
    engine::Color dim = engine::Color::FromBytes(0x14, 0x20, 0x36, 190);
    engine::Color hintShadow = engine::Color::FromBytes(0x14, 0x20, 0x36, 150);
    engine::Color panel = engine::Color::White();
    engine::Color accent = engine::Color::FromBytes(0x3D, 0xB8, 0x6B);
    engine::Color progressTrack = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
    float helpWidth = 860;
    float helpHeight = 220;
    float helpTextSize = 42;
};

// The tutorial window: the board screen with the keys and clue rows of the tutorial kinds, and over it the
// dimmed background with its cut-out, the hint button's shadow, the start panel, the help panels, the
// progress bar and the finger, each step's objects announced to the tutorial registry under their ids
// ("keyboard", "phrase", "hint", "progress", the four help panels). The background is inactive until a
// lesson runs; the start panel, the help panels, the progress bar and the finger start hidden.
std::shared_ptr<Windows::TutorialWindow> BuildTutorialWindow(
    const Windows::GameWindowTemplateSettings& board, const TutorialWindowTemplateSettings& settings = {});

}  // namespace Client::UI::Tutorial
