/*
 * Shows, hides and moves the pointing finger through tweens. Fades go through FadeGroupAsync and
 * act on the canvas group, while moves go through BobTo and act on the transform, so the two can
 * run together. Only the move is kept in a handle, which lets a new move or OnDestroy stop it.
 */
#include "tutorials/module/TutorialFinger.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

engine::Task<> FadeGroupAsync(engine::ui::CanvasGroup* group, float alpha, float duration,
                              engine::CancellationToken cancellation, engine::Ease ease) {
    if (!group)
        co_return;
    engine::Tween fade = engine::tween::Fade(*group, alpha, duration);
    fade.SetEase(ease);
    co_await engine::tween::AwaitCompletion(fade, cancellation);
}

void TutorialFinger::SetPosition(engine::Vector3 worldPosition) {
    GetGameObject().GetTransform().SetPosition(worldPosition);
}

void TutorialFinger::ShowFast() {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
}

void TutorialFinger::HideFast() {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

engine::Task<> TutorialFinger::ShowAsync(float duration, engine::CancellationToken cancellation,
                                         engine::Ease ease) {
    return FadeGroupAsync(_canvasGroup.Get(), 1, duration, cancellation, ease);
}

engine::Task<> TutorialFinger::HideAsync(float duration, engine::CancellationToken cancellation,
                                         engine::Ease ease) {
    return FadeGroupAsync(_canvasGroup.Get(), 0, duration, cancellation, ease);
}

// The target is counted from where the finger stands at the call, so set the position first: (100,
// 200, 7) gives (150, 150, 0).
engine::Task<> TutorialFinger::ActivateMoveAnimation(float duration, engine::CancellationToken cancellation) {
    const engine::Vector3 from = GetGameObject().GetTransform().Position();
    return BobTo({from.x + MOVE_DISTANCE, from.y - MOVE_DISTANCE, 0}, duration, cancellation);
}

engine::Task<> TutorialFinger::BobTo(engine::Vector3 target, float duration,
                                     engine::CancellationToken cancellation) {
    // Must come before the handle is overwritten, or the old endless move could no longer be
    // stopped and would pull on the same transform.
    _moveTween.Kill();
    engine::Tween move = engine::tween::Move(GetGameObject().GetTransform(), target, duration);
    // The duration is for one way: with 0.5 the finger is back at its start after one second. -1
    // repeats without end.
    move.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    _moveTween = move;
    return engine::tween::AwaitEnd(move, cancellation);
}

void TutorialFinger::DeactivateMoveAnimation() {
    _moveTween.Kill();
}

}  // namespace Orvanta::Tutorials::UI::CanvasElements
