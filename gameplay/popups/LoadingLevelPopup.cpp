/*
 * Raises the close event before the base window builds its closing sequence, and drops the
 * listeners on destruction.
 */
#include "gameplay/popups/LoadingLevelPopup.h"

namespace Client::Game::Loadings {

engine::Sequence LoadingLevelPopup::CloseNative() {
    _onClose.Invoke();
    return BaseLoadingWindow::CloseNative();
}

void LoadingLevelPopup::OnDestroy() {
    _onClose.RemoveAll();
    BaseLoadingWindow::OnDestroy();
}

}  // namespace Client::Game::Loadings
