/*
 * Turns the two insets into a size, a position or edge offsets. Height and offset start from the
 * recorded origin, so repeated calls do not add up.
 */
#include "ui/screen/SafeAreas.h"

#include <algorithm>

namespace Orvanta::UI {

void SafeAreaHeight::ApplySafeArea(float bottom, float top) {
    Rect().SetSizeDelta({OriginSize().x, OriginSize().y + (isTop ? top : bottom)});
}

void SafeAreaOffset::ApplySafeArea(float bottom, float top) {
    const engine::Vector2 origin = OriginAnchoredPosition();
    Rect().SetAnchoredPosition(isTop ? engine::Vector2{origin.x, origin.y - top}
                                     : engine::Vector2{origin.x, origin.y + bottom});
}

void SafeAreaResizer::ApplySafeArea(float bottom, float top) {
    const float lower = useMax ? std::max(bottom, top) : bottom;
    const float upper = useMax ? std::max(bottom, top) : top;
    Rect().SetOffsetMin({0, lower});
    // Negative moves the upper edge inward: a top inset of 30 becomes -30.
    Rect().SetOffsetMax({0, -upper});
}

}  // namespace Orvanta::UI
