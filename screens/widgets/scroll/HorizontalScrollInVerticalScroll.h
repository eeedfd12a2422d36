#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/ScrollRect.h"

namespace Client::Widgets {

// A horizontal scroll view inside a vertical one. A drag that starts along an axis this view does not scroll
// goes to the outer view for its whole length; dragging towards a blocked side holds the view in the middle.
// Every handler does nothing while dragging is disabled.
class HorizontalScrollInVerticalScroll : public engine::ui::ScrollRect {
  public:
    bool isDragEnable = true;
    bool DisableDragLeft = false;   // no drag that would bring in the left page (the pointer moving right)
    bool DisableDragRight = false;  // no drag that would bring in the right page (the pointer moving left)

    // Kept only while dragging is enabled.
    void SetParentScrollRect(engine::ui::ScrollRect* parent);
    // The horizontal normalised position when a drag ends.
    engine::Event<float>& OnDragEnded() { return _onDragEnded; }

    void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  private:
    engine::Ref<engine::ui::ScrollRect> _parentScrollRect;
    bool _routeToParent = false;
    engine::Vector2 _firstTap;
    engine::Event<float> _onDragEnded;
};

}  // namespace Client::Widgets
