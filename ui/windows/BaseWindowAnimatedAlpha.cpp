/*
 * Fades the canvas group and lets the fast paths set the end alpha directly. Show and Hide set no
 * starting alpha, so a hide that interrupts a show continues from the alpha reached.
 */
#include "ui/windows/BaseWindowAnimatedAlpha.h"

#include "ui/windows/WindowAnimations.h"

namespace Orvanta::UI {

engine::Sequence BaseWindowAnimatedAlpha::Show() {
    return WindowAnimations::FadeTo(*_canvasGroup, 1, engine::Ease::OutQuad);
}

engine::Sequence BaseWindowAnimatedAlpha::Hide() {
    return WindowAnimations::FadeTo(*_canvasGroup, 0, engine::Ease::InQuad);
}

void BaseWindowAnimatedAlpha::ShowFast() {
    BaseWindow::ShowFast();
    _canvasGroup->SetAlpha(1);
}

void BaseWindowAnimatedAlpha::HideFast() {
    BaseWindow::HideFast();
    _canvasGroup->SetAlpha(0);
}

}  // namespace Orvanta::UI
