/*
 * Slides the window between a side of its parent and its resting place. Show and Hide first put
 * the rectangle at the start of the move, so an interrupted animation is not continued from where
 * it stood. InitializeWindow has to run before them unless a rectangle was set, as it supplies the
 * window's own.
 */
#include "ui/windows/BaseWindowAnimatedPos.h"

#include "ui/windows/WindowAnimations.h"

namespace Orvanta::UI {

void BaseWindowAnimatedPos::PreInitializeAnimation(Side showSide, Side hideSide) {
    _showSide = showSide;
    _hideSide = hideSide;
}

void BaseWindowAnimatedPos::InitializeWindow(WindowsManager& manager) {
    BaseWindow::InitializeWindow(manager);
    TakeOwnTransformIfUnset();
}

engine::Sequence BaseWindowAnimatedPos::Show() {
    if (!_windowTransform)
        return BaseWindow::Show();
    SetPosition(GetPos(_showSide));
    return WindowAnimations::MoveTo(*_windowTransform, {0, 0}, engine::Ease::OutQuad);
}

engine::Sequence BaseWindowAnimatedPos::Hide() {
    if (!_windowTransform)
        return engine::Sequence::Create();
    SetPosition({0, 0});
    return WindowAnimations::MoveTo(*_windowTransform, GetPos(_hideSide), engine::Ease::InQuad);
}

void BaseWindowAnimatedPos::ShowFast() {
    if (_windowTransform)
        SetPosition({0, 0});
    BaseWindow::ShowFast();
}

}  // namespace Orvanta::UI
