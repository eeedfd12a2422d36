/*
 * Fades and scales a button in: Awake caches its components, PrepareForAppearAnimation hides it,
 * and GetAppearTween then animates it to full size, so the calls belong in that order.
 */
#include "screens/widgets/buttons/AnimatedButton.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

void AnimatedButton::Awake() {
    Button::Awake();
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void AnimatedButton::PrepareForAppearAnimation() {
    GetTransform().SetLocalScale({0, 0, 0});
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

engine::Tween AnimatedButton::GetAppearTween(float duration, float delay) {
    engine::Sequence sequence = engine::Sequence::Create();
    // Both joined tweens carry the same delay, so scale and opacity move together.
    sequence.Join(engine::tween::Scale(GetTransform(), 1.0f, duration).SetDelay(delay));
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 1.0f, duration).SetDelay(delay));
    return sequence;
}

}  // namespace Client::Widgets
