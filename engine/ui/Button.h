#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that raises OnClick when it is clicked while active and interactable. Listeners are added and
// removed through the event: by handle, by object and member function, or all at once.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code, under the same conditions as a pointer.
    void Press();

  private:
    Event<> _onClick;
};

}  // namespace engine::ui
