/*
 * Tells its listeners before dropping them and running the base teardown.
 */
#include "gameplay/popups/RateUsPopupCheat.h"

namespace Client::Game {

void RateUsPopupCheat::OnDestroy() {
    _onDestroyed.Invoke();
    _onDestroyed.RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Game
