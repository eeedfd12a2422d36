#include "engine/ui/EventTrigger.h"

namespace engine::ui {

HandlerId EventTrigger::Subscribe(EventTriggerType kind, Event<BaseEventData&>::Handler callback) {
    _triggers.emplace_back(kind);
    return _triggers.back().Callback().Add(std::move(callback));
}

void EventTrigger::Raise(EventTriggerType kind, BaseEventData& eventData) {
    // Callbacks may change the list (clear it, even): run over the entries as they were.
    std::vector<std::shared_ptr<Event<BaseEventData&>>> matching;
    for (const Entry& entry : _triggers)
        if (entry.eventID == kind)
            matching.push_back(entry._callback);
    for (const auto& callback : matching)
        callback->Invoke(eventData);
}

}  // namespace engine::ui
