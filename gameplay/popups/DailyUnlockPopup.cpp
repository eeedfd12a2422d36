/*
 * Starts the confetti after the base has handled showing, and reports a close before the base acts
 * on it.
 */
#include "gameplay/popups/DailyUnlockPopup.h"

#include "gameplay/popups/PopupsAnalytics.h"

namespace Client::Game {

void DailyUnlockPopup::OnShowed() {
    BaseWindowAnimatedPos::OnShowed();
    if (_confettiAnimation)
        _confettiAnimation->ShowAsync(GetCancellationTokenOnDestroy()).Forget();
}

void DailyUnlockPopup::OnCloseButtonClicked() {
    PopupsAnalytics::SendDailyModePopupAction("close");
    BaseWindowAnimatedPos::OnCloseButtonClicked();
}

void DailyUnlockPopup::OnDestroy() {
    // Listeners are told before they are removed; in the other order nobody would hear of it.
    _destroyed.Invoke();
    _destroyed.RemoveAll();
    if (_openDailyButton)
        _openDailyButton->OnClick().RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Game
