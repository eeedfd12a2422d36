#pragma once

#include <utility>

#include "engine/event/Event.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Orvanta::Core::Tools {

// The handler list of a static service's event. Adding a handler on the main thread first makes sure the
// service's component exists, so that the event is raised; on another thread it only adds the handler (the
// component is made by the main thread's first use). Removing never creates the component. Adding and
// removing are safe from any thread.
template <class... Args>
class ServiceEvent {
  public:
    using EnsureComponent = void (*)();

    ServiceEvent(engine::Event<Args...>& event, EnsureComponent ensure) : _event(event), _ensure(ensure) {}

    template <class... Handler>
    engine::HandlerId Add(Handler&&... handler) {
        if (engine::IsMainThread())
            _ensure();
        return _event.Add(std::forward<Handler>(handler)...);
    }

    template <class... Handler>
    bool Remove(Handler&&... handler) {
        return _event.Remove(std::forward<Handler>(handler)...);
    }

  private:
    engine::Event<Args...>& _event;
    EnsureComponent _ensure;
};

}  // namespace Orvanta::Core::Tools
