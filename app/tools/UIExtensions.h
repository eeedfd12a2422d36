#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Client::Tools {

// The vertical normalised position of the scroll view at which the element's bottom meets the viewport's
// bottom, clamped to [0, 1]. The element is read by its anchored y (from the content's top) and its height;
// a content no taller than the viewport never scrolls, so the answer is then 1 (the top).
float GetNormalizedPositionForBottom(const engine::ui::ScrollRect& scroll,
                                     const engine::ui::RectTransform& element);

}  // namespace Client::Tools
