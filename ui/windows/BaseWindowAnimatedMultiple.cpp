/*
 * Picks a fade, a slide or no animation at the moment a window is shown or hidden, so a type
 * changed while the window is up applies to its hide. Show sets both alpha and position in each
 * branch, because an earlier run with another type may have left the window transparent or off
 * screen.
 */
#include "ui/windows/BaseWindowAnimatedMultiple.h"

#include "ui/windows/WindowAnimations.h"

namespace Orvanta::UI {

using engine::Ease;
using engine::Sequence;

void BaseWindowAnimatedMultiple::PreInitializeAnimation(AnimationWindowType type, Side showSide,
                                                        Side hideSide) {
    _animationType = type;
    _showSide = showSide;
    _hideSide = hideSide;
}

void BaseWindowAnimatedMultiple::InitializeWindow(WindowsManager& manager) {
    BaseWindow::InitializeWindow(manager);
    TakeOwnTransformIfUnset();
}

Sequence BaseWindowAnimatedMultiple::Show() {
    Sequence chosen;
    switch (EffectiveAnimationType()) {
        case AnimationWindowType::alpha:
            SetPosition({0, 0});
            _canvasGroup->SetAlpha(0);
            chosen = WindowAnimations::FadeTo(*_canvasGroup, 1, Ease::OutQuad);
            break;
        case AnimationWindowType::pos:
            _canvasGroup->SetAlpha(1);
            SetPosition(GetPos(_showSide));
            chosen = WindowAnimations::MoveTo(*_windowTransform, {0, 0}, Ease::OutQuad);
            break;
        // Values outside the enumeration land here too. With nothing to wait for, canvas and input
        // go on at once.
        default:
            SetCanvasEnabled(true);
            SetRaycasterEnabled(true);
            SetPosition({0, 0});
            _canvasGroup->SetAlpha(1);
            chosen = Sequence::Create();
            break;
    }
    return Sequence::Create().Append(chosen);
}

Sequence BaseWindowAnimatedMultiple::Hide() {
    Sequence chosen;
    switch (EffectiveAnimationType()) {
        case AnimationWindowType::alpha:
            _canvasGroup->SetAlpha(1);
            chosen = WindowAnimations::FadeTo(*_canvasGroup, 0, Ease::InQuad);
            break;
        case AnimationWindowType::pos:
            SetPosition({0, 0});
            // Out-quad covers three quarters of the way in half the time: with a parent 1920 high
            // and the bottom side, y is near -1440 after 0.15 s.
            chosen = WindowAnimations::MoveTo(*_windowTransform, GetPos(_hideSide), Ease::OutQuad);
            break;
        // Alpha and position stay at rest; the window disappears when OnHided switches the canvas
        // off.
        default:
            chosen = Sequence::Create();
            break;
    }
    return Sequence::Create().Append(chosen);
}

void BaseWindowAnimatedMultiple::ShowFast() {
    switch (EffectiveAnimationType()) {
        case AnimationWindowType::alpha:
            BaseWindow::ShowFast();
            SetPosition({0, 0});
            _canvasGroup->SetAlpha(1);
            break;
        case AnimationWindowType::pos:
            _canvasGroup->SetAlpha(1);
            SetPosition({0, 0});
            BaseWindow::ShowFast();
            break;
        default:
            BaseWindow::ShowFast();
            break;
    }
}

void BaseWindowAnimatedMultiple::HideFast() {
    BaseWindow::HideFast();
    switch (EffectiveAnimationType()) {
        case AnimationWindowType::alpha:
            _canvasGroup->SetAlpha(0);
            break;
        // The alpha stays as it is, and the next Show moves the rectangle to the show side before
        // sliding.
        case AnimationWindowType::pos:
            SetPosition(GetPos(_hideSide));
            break;
        default:
            break;
    }
}

}  // namespace Orvanta::UI
