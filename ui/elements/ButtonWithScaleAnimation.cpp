/*
 * Turns state changes into scale tweens held in a single sequence handle, killed before a new
 * scale is applied. The base transition is not called, so the scale is all that changes here.
 */
#include "ui/elements/ButtonWithScaleAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace Orvanta::UI::Elements {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kScaleSeconds = 0.3f;

}  // namespace

void ButtonWithScaleAnimation::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    if (!GetGameObject().ActiveInHierarchy())
        return;
    _animation.Kill();
    _animation = {};
    const float scale = state == engine::ui::SelectionState::Pressed ? kPressedScale : 1.0f;
    if (instant) {
        GetTransform().SetLocalScale({scale, scale, scale});
        return;
    }
    _animation =
        engine::Sequence::Create().Append(engine::tween::Scale(GetTransform(), scale, kScaleSeconds));
}

void ButtonWithScaleAnimation::InstantClearState() {
    Button::InstantClearState();
    // Killed before the scale is set, since a running tween would overwrite the 1 at its next
    // step.
    _animation.Kill();
    _animation = {};
    GetTransform().SetLocalScale({1, 1, 1});
}

void ButtonWithScaleAnimation::OnDestroy() {
    Button::OnDestroy();
    // The tween works on this object's transform and must not outlive it.
    _animation.Kill();
}

}  // namespace Orvanta::UI::Elements
