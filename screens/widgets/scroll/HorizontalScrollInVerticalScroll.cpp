/*
 * Decides for each drag whether this view or the outer one handles it, and holds the view in the
 * middle when a side is blocked. The choice is made once, when the drag begins, and the later
 * handlers follow the stored flag, so one drag is not split between the two views.
 */
#include "screens/widgets/scroll/HorizontalScrollInVerticalScroll.h"

#include <cmath>

namespace Client::Widgets {

void HorizontalScrollInVerticalScroll::SetParentScrollRect(engine::ui::ScrollRect* parent) {
    if (isDragEnable)
        _parentScrollRect = parent;
}

void HorizontalScrollInVerticalScroll::OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) {
    if (!isDragEnable)
        return;
    // The direction is not known yet, so both views are prepared for the drag.
    if (_parentScrollRect)
        _parentScrollRect->OnInitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void HorizontalScrollInVerticalScroll::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (!isDragEnable)
        return;
    _firstTap = eventData.position;
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // For a view that scrolls only horizontally, a first move of 3 across and 8 down goes to the
    // parent; 5 and 5 stays here, as the comparison is strict.
    _routeToParent = (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
    if (_routeToParent && _parentScrollRect)
        _parentScrollRect->OnBeginDrag(eventData);
    else
        ScrollRect::OnBeginDrag(eventData);
}

void HorizontalScrollInVerticalScroll::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!isDragEnable)
        return;
    if (_routeToParent) {
        if (_parentScrollRect)
            _parentScrollRect->OnDrag(eventData);
        return;
    }
    // Measured from where the drag began, not from the last move, so a pointer that comes back
    // past its start scrolls again.
    if ((DisableDragLeft && eventData.position.x > _firstTap.x) ||
        (DisableDragRight && eventData.position.x < _firstTap.x)) {
        SetHorizontalNormalizedPosition(0.5f);
        return;
    }
    ScrollRect::OnDrag(eventData);
}

void HorizontalScrollInVerticalScroll::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (!isDragEnable)
        return;
    if (_routeToParent && _parentScrollRect)
        _parentScrollRect->OnEndDrag(eventData);
    else
        ScrollRect::OnEndDrag(eventData);
    // Raised whichever view took the drag, with the position of this view.
    _onDragEnded.Invoke(HorizontalNormalizedPosition());
    _routeToParent = false;
}

}  // namespace Client::Widgets
