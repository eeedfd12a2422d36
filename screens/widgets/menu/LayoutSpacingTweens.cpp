/*
 * Lets the generic tween helper drive a layout group's spacing through a getter and a setter.
 */
#include "screens/widgets/menu/LayoutSpacingTweens.h"

#include "engine/tween/Tweens.h"

namespace Client::Widgets::LayoutSpacingTweens {

// The lambdas capture nothing; the layout reaches them as an argument.
engine::Tween DOSpacing(engine::ui::HorizontalOrVerticalLayoutGroup& layout, float end, float duration) {
    return engine::tween::To(
        layout, [](engine::ui::HorizontalOrVerticalLayoutGroup& group) { return group.Spacing(); },
        [](engine::ui::HorizontalOrVerticalLayoutGroup& group, float value) { group.SetSpacing(value); }, end,
        duration);
}

}  // namespace Client::Widgets::LayoutSpacingTweens
