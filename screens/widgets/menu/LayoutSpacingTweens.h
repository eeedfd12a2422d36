#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Client::Widgets::LayoutSpacingTweens {

// Moves a stack layout's spacing from where it stands to end over the duration.
engine::Tween DOSpacing(engine::ui::HorizontalOrVerticalLayoutGroup& layout, float end, float duration);

}  // namespace Client::Widgets::LayoutSpacingTweens
