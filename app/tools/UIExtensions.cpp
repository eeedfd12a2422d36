/*
 * Computes where to scroll so that a given element ends at the viewport's lower edge.
 */
#include "app/tools/UIExtensions.h"

#include <algorithm>
#include <cmath>

namespace Client::Tools {

float GetNormalizedPositionForBottom(const engine::ui::ScrollRect& scroll,
                                     const engine::ui::RectTransform& element) {
    // Without an assigned viewport, the scroll view's own rectangle serves as one.
    const engine::ui::RectTransform* viewport =
        scroll.Viewport() ? scroll.Viewport().Get()
                          : scroll.GetGameObject().GetComponent<engine::ui::RectTransform>();
    const float viewportHeight = viewport->GetRect().height;
    const float contentHeight = scroll.Content()->GetRect().height;
    const float scrollable = contentHeight - viewportHeight;
    // Also keeps the division below from dividing by zero.
    if (scrollable <= 0)
        return 1;
    const float bottom = std::abs(element.AnchoredPosition().y) + element.GetRect().height;
    // With a viewport of 400, a content of 1000 and an element whose bottom is at 700, this gives
    // 1 - 300 / 600 = 0.5. A bottom above 400 would exceed 1 and is clamped to the top.
    return std::clamp(1 - (bottom - viewportHeight) / scrollable, 0.0f, 1.0f);
}

}  // namespace Client::Tools
