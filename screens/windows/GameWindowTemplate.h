#pragma once

#include <memory>

#include "gameplay/board/BoardTemplates.h"
#include "screens/widgets/elements/HintAnimation.h"
#include "screens/windows/DailyGameWindow.h"
#include "screens/windows/TutorialWindow.h"

namespace Client::Windows {

// What a designer tunes on the game screen besides the board itself.
struct GameWindowTemplateSettings {
    Board::BoardTemplateSettings board;
    std::shared_ptr<engine::ui::Sprite> buttonSprite;
    std::shared_ptr<engine::ui::Sprite> backIcon;
    std::shared_ptr<engine::ui::Sprite> sparkSprite;
    // The mark of the free-hint gift's button.
    std::shared_ptr<engine::ui::Sprite> giftIcon;
    // The flash over a word that a hint opened, copied into the window; none without it.
    std::shared_ptr<Widgets::HintAnimation> hintAnimation;
    float topPanelHeight = 150;
    float titleFontSize = 50;
    float hintBarHeight = 130;
    float keyboardHeight = 560;
    float sideMargin = 24;
    float clueListInset = 0;  // between the screen's sides and the clue rows
    float scrollEndSpace = 40;
    engine::Color background = engine::Color::FromBytes(0xE1, 0xEF, 0xFF);
    engine::Color panel = engine::Color::White();
    engine::Color keyboardBackground = engine::Color::FromBytes(234, 234, 234);
    engine::Color ink = engine::Color::FromBytes(0x24, 0x39, 0x5F);

    // The settings of the shipped game: its sprites and font, laid out for the screen it runs on (the
    // tablet layout on a tablet).
    static GameWindowTemplateSettings WithGameArt();
    // A tablet's canvas is a third wider than a phone's and its cells are not grown for a squat screen:
    // bigger cells and type, and clue rows kept off the screen's sides.
    void UseTabletLayout();
};

// The header of the game screens: back button, title and settings button, laid out in the slot.
Widgets::DefaultTopPanel& BuildTopPanel(engine::ui::RectTransform& slot,
                                        const GameWindowTemplateSettings& settings);

// The board screens, built in code. The keyboard in its slot has no layout until the level's preparation
// gives it one.
std::shared_ptr<GameWindow> BuildGameWindowTemplate(const GameWindowTemplateSettings& settings);
std::shared_ptr<DailyGameWindow> BuildDailyGameWindowTemplate(const GameWindowTemplateSettings& settings);
std::shared_ptr<TutorialWindow> BuildTutorialWindowTemplate(const GameWindowTemplateSettings& settings);

}  // namespace Client::Windows
