#include "gameplay/board/Caret.h"

#include "engine/tween/UiTweens.h"
#include "gameplay/board/WordLetterView.h"

namespace Client::Board {

void Caret::SetToLetter(WordLetterView& letterView) {
    if (letterView.IsComplete()) {
        SetShown(*_image, false);
        return;
    }
    SetShown(*_image, true);
    engine::ui::RectTransform& cell = letterView.Rect();
    if (GetTransform().Parent() != &cell)
        GetTransform().SetParent(&cell, false);
    PlaceIn(cell, letterView.IsEmpty());
    GetGameObject().SetActive(true);
}

void Caret::CorrectCaretPosition(const engine::ui::RectTransform& rect, bool isLetterEmpty) {
    PlaceIn(rect, isLetterEmpty);
}

void Caret::PlaceIn(const engine::ui::RectTransform& rect, bool isLetterEmpty) {
    // Corners are measured from the cell's pivot: 0.6 of the left edge, 0.7 of the right edge.
    const auto corners = rect.GetLocalCorners();
    const float left = corners[0].x;
    const float right = corners[2].x;
    const float x = isLetterEmpty ? left + (0 - left) / 2.5f : right + (right - 0) * -0.3f;
    const engine::Vector3 local{x, 0, 0};
    if (GetTransform().Parent() == &rect) {
        GetTransform().SetLocalPosition(local);
        return;
    }
    // A rectangle other than the parent: the same point, carried through the world.
    GetTransform().SetPosition(rect.TransformPoint(local));
}

void Caret::StartAnimation() {
    KillTween();
    _caretTween = engine::tween::Fade(*_image, 0, 0.75f).SetLoops(-1, engine::LoopType::Restart);
}

void Caret::KillTween() {
    _caretTween.Kill();
    _caretTween = {};
}

}  // namespace Client::Board
