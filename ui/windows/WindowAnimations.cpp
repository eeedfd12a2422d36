/*
 * Wraps one canvas-group fade or one anchored move, each lasting kDuration seconds, in a fresh
 * sequence that callers can append or join to a larger one.
 */
#include "ui/windows/WindowAnimations.h"

#include "engine/tween/UiTweens.h"

namespace Orvanta::UI::WindowAnimations {

engine::Sequence FadeTo(engine::ui::CanvasGroup& group, float alpha, engine::Ease ease) {
    return engine::Sequence::Create().Append(engine::tween::Fade(group, alpha, kDuration).SetEase(ease));
}

engine::Sequence MoveTo(engine::ui::RectTransform& rect, engine::Vector2 position, engine::Ease ease) {
    return engine::Sequence::Create().Append(
        engine::tween::MoveAnchored(rect, position, kDuration).SetEase(ease));
}

}  // namespace Orvanta::UI::WindowAnimations
