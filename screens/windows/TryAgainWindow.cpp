/*
 * Start hooks the button's click, Show restarts the picture's animation, and OnDestroy clears the
 * handlers before the base class's own teardown.
 */
#include "screens/windows/TryAgainWindow.h"

namespace Client::Windows {

void TryAgainWindow::Start() {
    if (_button)
        _button->OnClick().Add(this, &TryAgainWindow::OnTryAgain);
}

engine::Sequence TryAgainWindow::Show() {
    // With no reference assets nothing is set and the window still shows.
    if (_animation && !_animation->HasAnimationsReferenceAssets.empty())
        _animation->SetAnimation(0, _animation->HasAnimationsReferenceAssets.front(), false);
    return BaseWindowAnimatedPos::Show();
}

void TryAgainWindow::OnTryAgain() {
    OnTryAgainClick.Invoke();
    CloseNative();
}

void TryAgainWindow::OnDestroy() {
    OnTryAgainClick.RemoveAll();
    if (_button)
        _button->OnClick().RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Windows
