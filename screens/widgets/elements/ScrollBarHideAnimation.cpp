/*
 * Scroll events compare the view's vertical speed with a threshold: crossing it upwards kills the
 * fade and shows the handle, falling back to it starts a delayed fade.
 */
#include "screens/widgets/elements/ScrollBarHideAnimation.h"

#include <cmath>

#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

void ScrollBarHideAnimation::InitAnimation() {
    if (_scrollRect) {
        // Removing first keeps a single subscription when InitAnimation runs again.
        _scrollRect->OnValueChanged().Remove(this, &ScrollBarHideAnimation::OnScroll);
        _scrollRect->OnValueChanged().Add(this, &ScrollBarHideAnimation::OnScroll);
    }
    StartHide();
}

void ScrollBarHideAnimation::OnScroll(engine::Vector2) {
    if (!_scrollRect)
        return;
    const float velocity = std::fabs(_scrollRect->Velocity().y);
    // The flag lets only a change of state act, so events during a steady scroll don't restart
    // anything. A speed of exactly 5 counts as stopped.
    if (velocity > VELOCITY_THRESHOLD && !_isScrolling) {
        _isScrolling = true;
        _fadeTween.Kill();
        if (_handle)
            _handle->SetAlpha(1);
    } else if (velocity <= VELOCITY_THRESHOLD && _isScrolling) {
        _isScrolling = false;
        StartHide();
    }
}

void ScrollBarHideAnimation::StartHide() {
    if (!_handle)
        return;
    _fadeTween.Kill();
    _fadeTween = engine::tween::Fade(*_handle, 0, DURATION).SetDelay(DELAY);
}

void ScrollBarHideAnimation::OnDestroy() {
    _fadeTween.Kill();
    if (_scrollRect)
        _scrollRect->OnValueChanged().RemoveAll();
}

}  // namespace Client::Widgets
