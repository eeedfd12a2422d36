#pragma once

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Select,
    Deselect,
    UpdateSelected,
};

// Forwards the UI events of its object to a list of entries, each an event kind and the callbacks to run for
// it. It takes every kind of event, so its object handles them all (also those without an entry).
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler {
  public:
    // One kind of event and its callbacks. A copied entry (of a copied trigger) starts without callbacks,
    // like any copied event.
    class Entry {
      public:
        explicit Entry(EventTriggerType kind) : eventID(kind) {}
        Entry(const Entry& other) : eventID(other.eventID) {}
        Entry& operator=(const Entry& other) {
            eventID = other.eventID;
            _callback = std::make_shared<Event<BaseEventData&>>();
            return *this;
        }
        Entry(Entry&&) noexcept = default;
        Entry& operator=(Entry&&) noexcept = default;

        Event<BaseEventData&>& Callback() const { return *_callback; }

        EventTriggerType eventID;

      private:
        friend class EventTrigger;
        std::shared_ptr<Event<BaseEventData&>> _callback = std::make_shared<Event<BaseEventData&>>();
    };

    std::vector<Entry>& Triggers() { return _triggers; }
    // Adds an entry for a kind with one callback; returns the callback's handle.
    HandlerId Subscribe(EventTriggerType kind, Event<BaseEventData&>::Handler callback);

    void OnPointerEnter(PointerEventData& eventData) override {
        Raise(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Raise(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Raise(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override {
        Raise(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Raise(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Raise(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Raise(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Raise(EventTriggerType::EndDrag, eventData); }
    void OnSelect(BaseEventData& eventData) override { Raise(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Raise(EventTriggerType::Deselect, eventData); }
    void OnUpdateSelected(BaseEventData& eventData) override {
        Raise(EventTriggerType::UpdateSelected, eventData);
    }

  private:
    void Raise(EventTriggerType kind, BaseEventData& eventData);

    std::vector<Entry> _triggers;
};

}  // namespace engine::ui
