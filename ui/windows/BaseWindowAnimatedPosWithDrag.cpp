/*
 * Builds its show and hide from move tweens with timings of its own. Show places the window off
 * screen, switches the canvas on and appends one move, or two when the drag is set; Hide starts
 * from rest and switches the canvas off in a last callback.
 */
#include "ui/windows/BaseWindowAnimatedPosWithDrag.h"

#include "engine/tween/UiTweens.h"

namespace Orvanta::UI {

namespace {

constexpr float kShowDuration = 0.5f;
constexpr float kSettleDuration = 0.1f;
constexpr float kHideDuration = 0.3f;

}  // namespace

void BaseWindowAnimatedPosWithDrag::InitializeWindow(WindowsManager& manager) {
    BaseWindow::InitializeWindow(manager);
    TakeOwnTransformIfUnset();
}

engine::Sequence BaseWindowAnimatedPosWithDrag::Show() {
    SetPosition(GetPos(_showSide));
    SetCanvasEnabled(true);
    engine::Sequence sequence = engine::Sequence::Create();
    // With the drag at (0, -50) and a parent 1920 high, y runs from 1920 to -50 in 0.5 s and then
    // to 0 in 0.1 s.
    sequence.Append(engine::tween::MoveAnchored(*_windowTransform, _drag ? _dragPos : engine::Vector2{0, 0},
                                                kShowDuration)
                        .SetEase(engine::Ease::OutQuad));
    if (_drag)  // the settling step keeps the default ease
        sequence.Append(engine::tween::MoveAnchored(*_windowTransform, {0, 0}, kSettleDuration));
    return sequence;
}

engine::Sequence BaseWindowAnimatedPosWithDrag::Hide() {
    SetPosition({0, 0});
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::MoveAnchored(*_windowTransform, GetPos(_hideSide), kHideDuration)
                        .SetEase(engine::Ease::InQuad));
    sequence.AppendCallback([window = engine::Ref<BaseWindowAnimatedPosWithDrag>(*this)] {
        if (window)
            window->SetCanvasEnabled(false);
    });
    return sequence;
}

void BaseWindowAnimatedPosWithDrag::HideFast() {
    SetPosition(GetPos(_showSide));
    BaseWindow::HideFast();
}

}  // namespace Orvanta::UI
