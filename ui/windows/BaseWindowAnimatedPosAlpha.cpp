/*
 * Runs a slide and a fade together by joining the fade to the move. Show and Hide reset the
 * position but not the alpha, which goes on from its current value. The rectangle must be set
 * before the first show, since InitializeWindow does not supply it here.
 */
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

#include "ui/windows/WindowAnimations.h"

namespace Orvanta::UI {

engine::Sequence BaseWindowAnimatedPosAlpha::Show() {
    SetPosition(GetPos(_showSide));
    return WindowAnimations::MoveTo(*_windowTransform, {0, 0}, engine::Ease::OutQuad)
        .Join(WindowAnimations::FadeTo(*_canvasGroup, 1, engine::Ease::OutQuart));
}

engine::Sequence BaseWindowAnimatedPosAlpha::Hide() {
    SetPosition({0, 0});
    return WindowAnimations::MoveTo(*_windowTransform, GetPos(_hideSide), engine::Ease::InQuad)
        .Join(WindowAnimations::FadeTo(*_canvasGroup, 0, engine::Ease::InQuart));
}

void BaseWindowAnimatedPosAlpha::ShowFast() {
    _canvasGroup->SetAlpha(1);
    SetPosition({0, 0});
    BaseWindow::ShowFast();
}

void BaseWindowAnimatedPosAlpha::HideFast() {
    BaseWindow::HideFast();
    _canvasGroup->SetAlpha(0);
}

}  // namespace Orvanta::UI
