#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/event/Event.h"

namespace Client::GameLifecycle {

// The handlers one owner added to other objects' events, so that all of them can be dropped at once. A
// subscription to an event of a screen object is given the object's liveness: once the object is destroyed,
// its events are gone with it and nothing is removed.
class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { RemoveAll(); }

    template <class... Args, class Handler>
    void Add(engine::Event<Args...>& event, Handler&& handler, std::function<bool()> alive = {}) {
        const engine::HandlerId id =
            event.Add(typename engine::Event<Args...>::Handler(std::forward<Handler>(handler)));
        _entries.push_back({[&event, id] { event.Remove(id); }, std::move(alive)});
    }

    void RemoveAll() {
        auto entries = std::exchange(_entries, {});
        for (const Entry& entry : entries)
            if (!entry.alive || entry.alive())
                entry.remove();
    }

    bool Empty() const { return _entries.empty(); }

  private:
    struct Entry {
        std::function<void()> remove;
        std::function<bool()> alive;
    };
    std::vector<Entry> _entries;
};

}  // namespace Client::GameLifecycle
