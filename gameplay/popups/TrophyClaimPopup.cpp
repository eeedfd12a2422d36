/*
 * Fills the trophy pop-up and passes its show, close and destroy steps on to the base window
 * around two events; unset parts are skipped.
 */
#include "gameplay/popups/TrophyClaimPopup.h"

namespace Client::Game {

void TrophyClaimPopup::Init(std::shared_ptr<engine::ui::Sprite> trophyIcon, const std::string& description) {
    if (_trophyIcon)
        _trophyIcon->SetSprite(std::move(trophyIcon));
    if (_description)
        _description->SetText(description);
}

void TrophyClaimPopup::OnShowed() {
    BaseWindowAnimatedPos::OnShowed();
    _onPlayWinSound.Invoke("win");
    // The token belongs to the animation's destruction, and nothing here waits for the show to
    // end.
    if (_confettiAnimation)
        _confettiAnimation->ShowAsync(_confettiAnimation->GetCancellationTokenOnDestroy()).Forget();
}

void TrophyClaimPopup::OnCloseButtonClicked() {
    _onPlayWinSound.Invoke("tap");
    _claimButtonClicked.Invoke();
    BaseWindowAnimatedPos::OnCloseButtonClicked();
}

void TrophyClaimPopup::OnDestroy() {
    _onPlayWinSound.RemoveAll();
    _claimButtonClicked.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Game
