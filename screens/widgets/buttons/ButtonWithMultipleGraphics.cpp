/*
 * Applies a button's state colour to a list of extra graphics, so that they change together with
 * the button itself.
 */
#include "screens/widgets/buttons/ButtonWithMultipleGraphics.h"

#include "engine/object/GameObject.h"

namespace Client::Widgets {

namespace {

constexpr float kFadeSeconds = 0.1f;

engine::Color StateColor(const engine::ui::ColorBlock& colors, engine::ui::SelectionState state) {
    using engine::ui::SelectionState;
    switch (state) {
        case SelectionState::Normal:
            return colors.normalColor;
        case SelectionState::Highlighted:
            return colors.highlightedColor;
        case SelectionState::Pressed:
            return colors.pressedColor;
        case SelectionState::Selected:
            return colors.selectedColor;
        case SelectionState::Disabled:
            return colors.disabledColor;
    }
    // Reached only by a value outside the states listed above.
    return engine::Color::White();
}

}  // namespace

void ButtonWithMultipleGraphics::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    // An inactive button skips the base transition too, not just the extra graphics.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    const engine::Color color = StateColor(Colors(), state);
    AnimatedButton::DoStateTransition(state, instant);
    // Empty entries are skipped; an instant change uses duration 0 in place of 0.1 s.
    for (const auto& graphic : Graphics)
        if (graphic)
            graphic->CrossFadeColor(color, instant ? 0 : kFadeSeconds, true, true);
}

}  // namespace Client::Widgets
