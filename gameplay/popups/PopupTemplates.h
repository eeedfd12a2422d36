#pragma once

#include <memory>

#include "gameplay/popups/StartGamePopup.h"
#include "gameplay/popups/TrophyClaimPopup.h"

namespace Client::Game {

// Window templates of the game's pop-ups, drawn with the game's sprites in "DejaVu Sans Bold".
std::shared_ptr<StartGamePopup> BuildStartGamePopupTemplate();
// The trophy claim's celebration is placed by its opener; the template has its icon, text and claim button.
std::shared_ptr<TrophyClaimPopup> BuildTrophyClaimPopupTemplate();

}  // namespace Client::Game
