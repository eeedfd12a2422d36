/*
 * Drives the home page's canvas group and its two side groups, either at once or through sequences
 * handed back to the caller. The side groups rest at anchored x 0 and wait off screen, and
 * raycasts are blocked only while the page is shown.
 */
#include "ui/tabs/HomePageAnimator.h"

#include "core/tools/RectTransformExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::UI::Tabs {

using Core::Tools::Extensions::SetAnchorPositionX;

void HomePageAnimator::HideFast() {
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetAlpha(0);
}

void HomePageAnimator::ShowFast() {
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(1);
}

// With a group 100 wide this gives -164, so 64 units of margin remain beyond its own width.
float HomePageAnimator::LeftOffScreenX() const {
    return -64 - _leftBorderGroupRectTransform->GetRect().width;
}

float HomePageAnimator::RightOffScreenX() const {
    return _rightBorderGroupRectTransform->GetRect().width + 64;
}

void HomePageAnimator::PlaceSidesOffScreen() {
    SetAnchorPositionX(*_leftBorderGroupRectTransform, LeftOffScreenX());
    SetAnchorPositionX(*_rightBorderGroupRectTransform, RightOffScreenX());
}

// The sides are put off screen before the sequence exists, so they never show at rest during the
// fade. Fade and slide take 0.2 s each, one after the other.
engine::Tween HomePageAnimator::Show() {
    PlaceSidesOffScreen();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Fade(*_canvasGroup, 1, 0.2f))
        .AppendCallback([group = _canvasGroup] {
            if (group)
                group->SetBlocksRaycasts(true);
        })
        .Append(engine::tween::MoveAnchoredX(*_leftBorderGroupRectTransform, 0, 0.2f))
        .Join(engine::tween::MoveAnchoredX(*_rightBorderGroupRectTransform, 0, 0.2f));
    return sequence;
}

engine::Tween HomePageAnimator::Hide() {
    // Clicks stop before the fade starts, not when it ends.
    _canvasGroup->SetBlocksRaycasts(false);
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Fade(*_canvasGroup, 0, 0.2f))
        .Join(engine::tween::MoveAnchoredX(*_leftBorderGroupRectTransform, LeftOffScreenX(), 0.2f))
        .Join(engine::tween::MoveAnchoredX(*_rightBorderGroupRectTransform, RightOffScreenX(), 0.2f));
    return sequence;
}

void HomePageAnimator::Prepare() {
    PlaceSidesOffScreen();
    GetGameObject().SetActive(true);
}

}  // namespace Orvanta::UI::Tabs
