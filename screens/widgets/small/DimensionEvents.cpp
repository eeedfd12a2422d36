/*
 * Looks up the rectangle on first use and keeps it for later calls.
 */
#include "screens/widgets/small/DimensionEvents.h"

namespace Client::Widgets {

engine::ui::RectTransform& DimensionEvents::GetRect() {
    if (!_rect)
        _rect = engine::ui::RequireRectTransform(*this);
    return *_rect;
}

}  // namespace Client::Widgets
