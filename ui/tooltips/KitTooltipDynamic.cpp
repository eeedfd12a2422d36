/*
 * Runs the life of a tooltip from show to close. A show makes the object active, lets the base
 * class fill and place the body, then lowers the body and animates it back up; the timer, a
 * pointer release and a long drag all lead to CloseAsync. One sequence is held at a time, and
 * starting another kills it. Killing it also ends the wait on it, so a close that is cut short
 * still runs its last steps.
 */
#include "ui/tooltips/KitTooltipDynamic.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"

namespace Orvanta::UI::Tooltips {
namespace {

float DragThreshold() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    return static_cast<float>(events ? events->PixelDragThreshold()
                                     : engine::ui::EventSystem::kDefaultDragThreshold);
}

}  // namespace

void KitTooltipDynamic::StopTween() {
    // The field is emptied before the kill, because the kill can resume CloseAsync, whose
    // listeners may start a new animation that must not be overwritten.
    engine::Sequence running = _tween;
    _tween = {};
    running.Kill();
}

void KitTooltipDynamic::BeginShow() {
    // Comes first: a running close finishes inside this call and deactivates the object, which
    // would undo the activation below if it came later.
    StopTween();
    _shown = true;
    _showFrame = engine::Time::FrameCount();
    canvasGroup->SetAlpha(0);
    GetGameObject().SetActive(true);
}

engine::Task<> KitTooltipDynamic::PlayShow(engine::TimeSpan closeAfter, engine::CancellationToken token) {
    engine::ui::RectTransform& body = *bodyTransform;
    // InitPosition has just put the body at its resting place, so that place must be read before
    // the body is lowered.
    const engine::Vector3 target = body.Position();
    engine::Vector3 local = body.LocalPosition();
    local.y -= BodyAnimationOffsetY;
    body.SetLocalPosition(local);

    engine::Sequence show =
        engine::Sequence::Create()
            .Append(engine::tween::Fade(*canvasGroup, 1, AnimationDuration).SetEase(engine::Ease::OutBack))
            .Join(engine::tween::Move(body, target, AnimationDuration).SetEase(engine::Ease::OutBack));
    // Zero leaves the tooltip open. The wait starts after the animation, so one second closes it
    // 1.3 s after the show began. The callback's close kills this very sequence, which ends the
    // show's task.
    if (closeAfter.Ticks() >= 1) {
        engine::Ref<KitTooltipDynamic> self(*this);
        show.AppendInterval(static_cast<float>(closeAfter.TotalSeconds())).AppendCallback([self] {
            if (self)
                self->CloseAsync().Forget();
        });
    }
    _tween = show;
    return engine::tween::AwaitEnd(show, std::move(token));
}

engine::Task<> KitTooltipDynamic::CloseAsync(engine::CancellationToken token) {
    StopTween();
    // Cleared before the animation, so that Update does not start a second close while this one
    // runs.
    _shown = false;
    engine::ui::RectTransform& body = *bodyTransform;
    // The slide starts from the current height, so a close that interrupts a show goes on from
    // where the body is.
    engine::Sequence close =
        engine::Sequence::Create()
            .Append(engine::tween::Fade(*canvasGroup, 0, AnimationDuration).SetEase(engine::Ease::OutQuad))
            .Join(engine::tween::LocalMoveY(body, body.LocalPosition().y - BodyAnimationOffsetY,
                                            AnimationDuration)
                      .SetEase(engine::Ease::OutQuad));
    _tween = close;
    // The wait ends inside the call that stops the sequence (a new show, the token, OnDisable or OnDestroy),
    // while this component's memory is still there; only one being destroyed is not deactivated.
    engine::Task<> end = engine::tween::AwaitEnd(close, std::move(token));
    co_await end;
    if (!_destroyed)
        GetGameObject().SetActive(false);
    // Raised however the wait ended, also when the component is being destroyed.
    _onClose.Invoke();
}

void KitTooltipDynamic::Update() {
    if (engine::Input::PrimaryPointerPressedThisFrame()) {
        if (_shown)
            _pointerPressPos = engine::Input::PrimaryPointerPosition();
    } else if (engine::Input::PrimaryPointerReleasedThisFrame()) {
        _pointerPressPos.reset();
        // After a drag has already closed the tooltip, _shown is false and the release does
        // nothing more.
        if (_shown && engine::Time::FrameCount() != _showFrame)
            CloseAsync().Forget();
    } else if (_pointerPressPos) {
        // The tooltip was closed some other way while the pointer was held, so the press is
        // forgotten.
        if (!_shown) {
            _pointerPressPos.reset();
            return;
        }
        const engine::Vector2 moved = engine::Input::PrimaryPointerPosition() - *_pointerPressPos;
        const float threshold = DragThreshold();
        // Compares squares to avoid a root, and reaching the threshold is enough: with 10, a move
        // of (6, 8) gives 36 + 64 = 100 and closes.
        if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            _pointerPressPos.reset();
            CloseAsync().Forget();
        }
    }
}

void KitTooltipDynamic::OnDisable() {
    // Only a parent's deactivation: stay hidden when the parent comes back.
    engine::GameObject& object = GetGameObject();
    // The tooltip's own deactivation, as at the end of CloseAsync, has ActiveSelf false and needs
    // nothing here.
    if (!object.ActiveSelf() || object.ActiveInHierarchy())
        return;
    _pointerPressPos.reset();
    // Ends a running close, which then raises OnClose; a stopped show raises nothing.
    StopTween();
    _shown = false;
    object.SetActive(false);
}

void KitTooltipDynamic::OnDestroy() {
    // Set before the kill, which resumes a waiting CloseAsync that reads the flag.
    _destroyed = true;
    StopTween();
}

}  // namespace Orvanta::UI::Tooltips
