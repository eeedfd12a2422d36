/*
 * Moves the pop-up through two taps on one button: the first turns the page, the second only
 * clears the shown flag. The window does not close itself; the tutorial run watches that flag and
 * asks the window manager to close it. SetParts must hand over the interface parts before Start,
 * which uses them without a check.
 */
#include "tutorials/classes/FirstOpenClassesWindowCanvas.h"

#include <string>

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"
#include "engine/tween/UiTweens.h"
#include "ui/localization/LockitKey.h"

namespace Client::Scripts::Tutorials::Classes {

using Orvanta::Core::Tools::Extensions::Translate;

void FirstOpenClassesWindowCanvas::SetParts(const Parts& parts) {
    _group1 = parts.group1;
    _group2 = parts.group2;
    _group1Transform = parts.group1Transform;
    _group2Transform = parts.group2Transform;
    _dot1 = parts.dot1;
    _dot2 = parts.dot2;
    _switchButton = parts.switchButton;
    _descriptionStep1_1Text = parts.descriptionStep1_1Text;
    _descriptionStep1_2Text = parts.descriptionStep1_2Text;
    _descriptionStep2Text = parts.descriptionStep2Text;
}

void FirstOpenClassesWindowCanvas::Start() {
    SetupInitialState();
    _switchButton->OnClick().Add(this, &FirstOpenClassesWindowCanvas::OnSwitchClicked);
    _descriptionStep1_1Text->SetText(Translate("class_tutor_1"));
    _descriptionStep1_2Text->SetText(Translate("class_tutor_2"));
    _descriptionStep2Text->SetText(engine::Format(
        Translate("class_tutor_3"), Translate(Orvanta::Localizations::LockitKey::CLASS_SENIOR_MAGISTER)));
}

// The button can be destroyed before the window, so the Ref is tested before its handlers are
// removed.
void FirstOpenClassesWindowCanvas::OnDestroy() {
    if (_switchButton)
        _switchButton->OnClick().RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

// The start values are set before the sequence is built, so the window is transparent and one
// offset below its place when the animation begins. Join runs the fade alongside the move.
engine::Sequence FirstOpenClassesWindowCanvas::Show() {
    _canvasGroup->SetAlpha(0);
    SetPosition({0, -offscreenOffset});
    return engine::Sequence::Create()
        .Append(engine::tween::MoveAnchored(*_windowTransform, {0, 0}, kWindowDuration)
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::tween::Fade(*_canvasGroup, 1, kWindowDuration));
}

// Starts from the resting place even if the rise had not finished; the fade has no such reset.
engine::Sequence FirstOpenClassesWindowCanvas::Hide() {
    SetPosition({0, 0});
    return engine::Sequence::Create()
        .Append(engine::tween::MoveAnchored(*_windowTransform, {0, -offscreenOffset}, kWindowDuration)
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::tween::Fade(*_canvasGroup, 0, kWindowDuration));
}

// Alpha alone would leave a hidden page in the way of touches, so interaction and raycasts are
// switched with it.
void FirstOpenClassesWindowCanvas::SetPage(engine::ui::CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1 : 0);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void FirstOpenClassesWindowCanvas::SetupInitialState() {
    SetPage(*_group1, true);
    _group1Transform->SetAnchoredPosition({0, 0});
    SetPage(*_group2, false);
    _group2Transform->SetAnchoredPosition({offscreenOffset, 0});
    SetDotStates(1);
}

// Any value other than 1 lights dot 2.
void FirstOpenClassesWindowCanvas::SetDotStates(int activeDot) {
    _dot1->SetColor(activeDot == 1 ? activeColor : inactiveColor);
    _dot2->SetColor(activeDot == 1 ? inactiveColor : activeColor);
}

void FirstOpenClassesWindowCanvas::OnSwitchClicked() {
    if (!_firstClickDone) {
        _firstClickDone = true;
        SwitchToSecondGroup();
        return;
    }
    // Nothing else in the class clears this flag, and it is never set again, so a pop-up serves
    // one showing.
    _isShown = false;
}

void FirstOpenClassesWindowCanvas::SwitchToSecondGroup() {
    // FirstClickDone is already true here, so a tap during the turn would close the window if the
    // button stayed live.
    _switchButton->SetInteractable(false);
    const engine::Ease ease = engine::Ease::InOutCubic;
    // Both pages travel the same distance with the same easing and so keep their spacing: with the
    // default offset they go from 0 and 1080, through -540 and 540 at half time, to -1080 and 0.
    engine::Sequence::Create()
        .Append(engine::tween::MoveAnchored(*_group1Transform, {-offscreenOffset, 0}, transitionDuration)
                    .SetEase(ease))
        .Join(engine::tween::MoveAnchored(*_group2Transform, {0, 0}, transitionDuration).SetEase(ease))
        .Join(DOFadeCanvasGroup(*_group1, 0, transitionDuration))
        .Join(DOFadeCanvasGroup(*_group2, 1, transitionDuration))
        .Join(engine::tween::Recolor(*_dot1, inactiveColor, transitionDuration))
        .Join(engine::tween::Recolor(*_dot2, activeColor, transitionDuration))
        .OnComplete([page1 = _group1, page2 = _group2, button = _switchButton] {
            // The callback holds Refs rather than this and tests each one, since the parts may be
            // gone by then. Touch moves to page 2 only now, and the button comes back last.
            if (page1) {
                page1->SetInteractable(false);
                page1->SetBlocksRaycasts(false);
            }
            if (page2) {
                page2->SetInteractable(true);
                page2->SetBlocksRaycasts(true);
            }
            if (button)
                button->SetInteractable(true);
        })
        .SetLink(GetGameObject());
}

engine::Tween FirstOpenClassesWindowCanvas::DOFadeCanvasGroup(engine::ui::CanvasGroup& group, float alpha,
                                                              float duration) {
    return engine::tween::Fade(group, alpha, duration);
}

}  // namespace Client::Scripts::Tutorials::Classes
