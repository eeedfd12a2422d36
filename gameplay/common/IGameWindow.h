#pragma once

#include <string>

#include "Levels.pb.h"
#include "User.pb.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/rules/IGameBoard.h"
#include "engine/tasks/Task.h"
#include "keyboard/view/KeyboardView.h"
#include "ui/windows/BaseGameWindow.h"

namespace Client::GameLifecycle::Data {

// What the level's preparation and the board rules need of the game screen, which the screens implement.
class IGameWindow : public Gameplay::IGameBoard {
  public:
    virtual ~IGameWindow() = default;

    // The screen as a window, to be opened.
    virtual Orvanta::UI::BaseGameWindow& Window() = 0;
    // Builds the clue rows, the phrase and the index of cells by letter number from the prepared board.
    virtual void Initialize(const com::orvanta::quintavo::ThemeLevel& level,
                            const Scripts::Data::DefaultLevelData& levelData, int countOfLetters,
                            com::orvanta::quintavo::FontSize fontSize, const std::string& title) = 0;
    virtual ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* KeyboardView() const = 0;
    // The text of the hint button's badge.
    virtual void SetHintBadgeText(const std::string& text) = 0;
    // Shows or hides the badge of the free-hint offer.
    virtual void SetFreeHintBadgeActive(bool active) = 0;
    // Plays the screen's confetti; completes when it has ended, cancelled when the screen is destroyed.
    virtual engine::Task<> PlayConfettiAnimationAsync() = 0;
};

}  // namespace Client::GameLifecycle::Data
