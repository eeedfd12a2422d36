/*
 * Cross-fades the two drawings of the background and, apart from that, fades the group given as
 * its base. SetEnableVoid drives one number through SetVoidVisibility, which turns it into two
 * opposite alphas, while ShowAsync and HideAsync share one fade of the base group. Lifting and
 * dropping objects goes to the shared canvas helpers.
 */
#include "tutorials/views/TutorialBackgroundWithVoid.h"

#include "engine/errors/Errors.h"
#include "engine/tween/Tweens.h"
#include "tutorials/module/TutorialBackground.h"
#include "tutorials/module/TutorialFinger.h"

namespace Client::Scripts::Tutorials {

using Orvanta::Tutorials::UI::CanvasElements::DropOwnCanvas;
using Orvanta::Tutorials::UI::CanvasElements::FadeGroupAsync;
using Orvanta::Tutorials::UI::CanvasElements::LiftAboveCanvas;

// Gives null without a base group; BaseLayer dereferences the result, so it needs that group to be
// set.
engine::ui::RectTransform* TutorialBackgroundWithVoid::BaseT() const {
    return _baseCanvasGroup ? _baseCanvasGroup->GetGameObject().GetComponent<engine::ui::RectTransform>()
                            : nullptr;
}

void TutorialBackgroundWithVoid::SetEnableVoid(bool enable, bool anim, float duration) {
    // A tween left running would overwrite the value set below on its next step.
    _voidTween.Kill();
    const float target = enable ? 1.0f : 0.0f;
    if (!anim) {
        SetVoidVisibility(target);
        return;
    }
    // The getter hands over the present value, so a switch made at 0.4 goes on from 0.4 without a
    // jump.
    _voidTween = engine::tween::To(
        *this, [](TutorialBackgroundWithVoid& background) { return background._voidVisibility; },
        [](TutorialBackgroundWithVoid& background, float v) { background.SetVoidVisibility(v); }, target,
        duration);
}

void TutorialBackgroundWithVoid::SetVoidVisibility(float v) {
    _voidVisibility = v;
    if (_showVoidCanvasGroup)
        _showVoidCanvasGroup->SetAlpha(v);
    if (_fillVoidCanvasGroup)
        _fillVoidCanvasGroup->SetAlpha(1 - v);
}

engine::Task<> TutorialBackgroundWithVoid::FadeAsync(float alpha, float duration,
                                                     engine::CancellationToken token) {
    // Only cancellation is caught. The awaiter cannot tell a cancelled fade from a finished one
    // except by its own token.
    try {
        co_await FadeGroupAsync(_baseCanvasGroup.Get(), alpha, duration, token, engine::tween::DefaultEase());
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<> TutorialBackgroundWithVoid::ShowAsync(float duration, engine::CancellationToken token) {
    return FadeAsync(1, duration, token);
}

engine::Task<> TutorialBackgroundWithVoid::HideAsync(float duration, engine::CancellationToken token) {
    return FadeAsync(0, duration, token);
}

void TutorialBackgroundWithVoid::BringToFront(const engine::ui::Canvas& parentCanvas,
                                              engine::ui::RectTransform& obj) {
    LiftAboveCanvas(parentCanvas, obj, FRONT_ORDER_OFFSET);
}

void TutorialBackgroundWithVoid::SendToBack(engine::ui::RectTransform& obj) {
    DropOwnCanvas(obj);
}

}  // namespace Client::Scripts::Tutorials
