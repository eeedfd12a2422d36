#pragma once

#include <memory>

#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/StartGamePopup.h"
#include "gameplay/popups/DailyUnlockPopup.h"
#include "gameplay/popups/TrophyClaimPopup.h"

namespace Client::Game {

// Window templates of the game's pop-ups, drawn with the game's sprites in "DejaVu Sans Bold".
std::shared_ptr<StartGamePopup> BuildStartGamePopupTemplate();
// The trophy claim: its icon with confetti bursting from it, the description and the claim button.
std::shared_ptr<TrophyClaimPopup> BuildTrophyClaimPopupTemplate();
// The welcome of the daily puzzles: a calendar, the title, the text, the open-daily button and confetti.
std::shared_ptr<DailyUnlockPopup> BuildDailyUnlockPopupTemplate();
// The wait while levels load: a spinner over its line, and a close button the player may leave it with.
std::shared_ptr<Loadings::LoadingLevelPopup> BuildLoadingLevelPopupTemplate();

}  // namespace Client::Game
