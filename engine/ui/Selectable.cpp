/*
 * Three flags, set by the pointer and selection handlers, are reduced with the interactable check
 * to one selection state, and the transition plays when that state differs from the one last
 * shown. Handlers store their flag first and evaluate afterwards. Enabling and disabling skip the
 * comparison and apply a state instantly, so the look matches the flags from the first frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    if (value == _interactable)
        return;
    // Stored before the event system is called, so an evaluation during that call already yields
    // Disabled.
    _interactable = value;
    if (!value && _hasSelection)
        if (EventSystem* events = EventSystem::Current();
            events && events->CurrentSelectedGameObject() == &GetGameObject())
            events->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CombinedGroupState(GetGameObject()).interactable;
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(_targetGraphic.Get());
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the checks is the priority. A control that is held, selected and under the
    // pointer shows Pressed; after release it shows Selected, not Highlighted, until the selection
    // moves on.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pointerDown)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* events = EventSystem::Current();
    // A request made while the event system is already changing its selection is dropped, not
    // queued.
    if (events && !events->AlreadySelecting())
        events->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pointerDown = true;  // first, so that being selected shows as pressed
    // The press is recorded even when the control is not interactable, so one that becomes
    // interactable while still held shows as pressed.
    if (IsInteractable())
        Select();
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // Flags may change while the control is inactive without being shown; OnEnable works the state
    // out afresh.
    if (!IsActiveAndEnabled())
        return;
    SelectionState state = CurrentSelectionState();
    if (state == _shownState)
        return;
    // Recorded before the transition, so a nested evaluation compares against the new state and
    // does not start it again.
    _shownState = state;
    DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition == Transition::ColorTint) {
        Graphic* graphic = _targetGraphic.Get();
        if (!graphic)
            return;
        // Indexed by the value of SelectionState, so the order must follow the enum: Pressed is 2
        // and picks pressedColor.
        static constexpr Color ColorBlock::*kColors[] = {
            &ColorBlock::normalColor, &ColorBlock::highlightedColor, &ColorBlock::pressedColor,
            &ColorBlock::selectedColor, &ColorBlock::disabledColor};
        Color color = _colors.*kColors[static_cast<int>(state)];
        // The multiplier scales alpha too: 0.5 halves the opacity as well as the brightness.
        Color tint{color.r * _colors.colorMultiplier, color.g * _colors.colorMultiplier,
                   color.b * _colors.colorMultiplier, color.a * _colors.colorMultiplier};
        graphic->CrossFadeColor(tint, instant ? 0 : _colors.fadeDuration, true, true);
    } else if (_transition == Transition::SpriteSwap) {
        Image* image = GetImage();
        if (!image)
            return;
        // The swapped sprite is shown over the image's own, which stays in its sprite.
        static constexpr std::shared_ptr<Sprite> SpriteState::*kSprites[] = {
            nullptr, &SpriteState::highlightedSprite, &SpriteState::pressedSprite,
            &SpriteState::selectedSprite, &SpriteState::disabledSprite};
        auto member = kSprites[static_cast<int>(state)];
        // Normal has no member, so it clears the override and the image's own sprite shows again.
        image->SetOverrideSprite(member ? _spriteState.*member : nullptr);
    }
}

void Selectable::InstantClearState() {
    _pointerDown = false;
    _pointerInside = false;
    _hasSelection = false;
    _shownState = SelectionState::Normal;
    // Called directly, because the evaluating path does nothing for an inactive control or one
    // already shown as Normal.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnEnable() {
    UiSystem::Current().AddSelectable(*this);
    // Disabling cleared the flag, so a selection the event system still holds is picked up again
    // here.
    if (EventSystem* events = EventSystem::Current();
        events && events->CurrentSelectedGameObject() == &GetGameObject())
        _hasSelection = true;
    _shownState = CurrentSelectionState();
    DoStateTransition(_shownState, true);
}

void Selectable::OnDisable() {
    UiSystem::Current().RemoveSelectable(*this);
    InstantClearState();
}

}  // namespace engine::ui
