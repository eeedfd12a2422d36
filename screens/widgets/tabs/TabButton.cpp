/*
 * Turns a tab button's active and lock flags into its look. Each setter stores its flag and runs
 * UpdateState, where the lock wins over the active flag. DoStateTransition overrides the base
 * button's own transitions too, so a state change coming from the engine gets the same correction
 * before label, icon and marker are set.
 */
#include "screens/widgets/tabs/TabButton.h"

#include <optional>

#include "engine/object/GameObject.h"

namespace Client::Tabs {

namespace {

using engine::ui::SelectionState;

std::optional<engine::Color> ColorOf(const TabButtonColors& colors, SelectionState state) {
    switch (state) {
        case SelectionState::Normal:
            return colors.normal;
        case SelectionState::Highlighted:
            return colors.highlighted;
        case SelectionState::Pressed:
            return colors.pressed;
        case SelectionState::Disabled:
            return colors.disabled;
        case SelectionState::Selected:
            break;
    }
    // Selected has no colours here; the empty result makes ApplyColors leave label and icon as
    // they are.
    return std::nullopt;
}

}  // namespace

void TabButton::SetActiveTab(bool active) {
    _activeTab = active;
    UpdateState();
}

void TabButton::SetLockTab(bool locked) {
    _lockTab = locked;
    UpdateState();
}

void TabButton::UpdateState() {
    // Returning early keeps the badge of a locked current tab; it is cleared once the tab is
    // unlocked.
    if (_lockTab) {
        SetInteractable(false);
        DoStateTransition(SelectionState::Disabled, true);
        return;
    }
    SetInteractable(true);
    if (!_activeTab) {
        DoStateTransition(SelectionState::Normal, true);
        return;
    }
    DoStateTransition(SelectionState::Highlighted, true);
    if (_badge)
        _badge->DisableBadge();
}

void TabButton::UpdateColors() {
    ApplyColors(_activeTab ? SelectionState::Highlighted : SelectionState::Normal);
}

void TabButton::DoStateTransition(SelectionState state, bool instant) {
    // Pressed and Disabled pass through. Any other state follows the active flag, so Highlighted
    // on a tab that is not current becomes Normal.
    if (state != SelectionState::Pressed && state != SelectionState::Disabled)
        state = _activeTab ? SelectionState::Highlighted : SelectionState::Normal;
    Button::DoStateTransition(state, instant);
    ApplyColors(state);
    if (_enableImage)
        _enableImage->GetGameObject().SetActive(state == SelectionState::Highlighted ||
                                                state == SelectionState::Pressed);
}

void TabButton::ApplyColors(SelectionState state) {
    if (const auto text = ColorOf(textColors, state); text && _buttonTitle)
        _buttonTitle->SetColor(*text);
    if (const auto icon = ColorOf(iconColors, state); icon && _icon)
        _icon->SetColor(*icon);
}

}  // namespace Client::Tabs
