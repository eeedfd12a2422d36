#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of a handler, so that it can be removed "by value" the way the game's code removes handlers: a
// member function on an object, a free function, or an explicit key. Anonymous handlers only have their id.
class HandlerKey {
  public:
    HandlerKey() = default;

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> HandlerKey(const Owner* owner, Method method)
        : _target(owner) {
        static_assert(sizeof(Method) <= sizeof(_method), "member function pointer too large");
        std::memcpy(_method.data(), &method, sizeof(Method));
    }

    template <class R, class... A>
    explicit HandlerKey(R (*function)(A...)) : _target(reinterpret_cast<const void*>(function)) {}

    explicit HandlerKey(const void* key) : _target(key) {}

    bool IsAnonymous() const { return _target == nullptr; }
    bool operator==(const HandlerKey&) const = default;

  private:
    const void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

using HandlerId = std::uint64_t;

// A multicast event. Handlers run in subscription order, once per subscription (a handler added twice runs
// twice). Removal by key takes the most recent matching subscription. Raising works over a snapshot: handlers
// added or removed during a raise take effect from the next raise. Adding and removing are safe from any
// thread. Copying an event gives an empty one: subscriptions belong to the object that made them.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    HandlerId Add(Handler handler) { return Insert(HandlerKey{}, std::move(handler)); }

    HandlerId Add(HandlerKey key, Handler handler) { return Insert(key, std::move(handler)); }

    template <class Owner>
    HandlerId Add(Owner* owner, void (Owner::*method)(Args...)) {
        return Insert(HandlerKey(owner, method),
                      [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Exactly a function pointer: a lambda goes to Add(Handler) and stays anonymous.
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    HandlerId Add(F function) {
        return Insert(HandlerKey(function), function);
    }

    bool Remove(HandlerId id) {
        return Replace([&](std::vector<Entry>& entries) {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->id == id) {
                    entries.erase(it);
                    return true;
                }
            return false;
        });
    }

    bool Remove(HandlerKey key) {
        if (key.IsAnonymous())
            return false;
        return Replace([&](std::vector<Entry>& entries) {
            for (auto it = entries.rbegin(); it != entries.rend(); ++it)
                if (it->key == key) {
                    entries.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    }

    template <class Owner>
    bool Remove(Owner* owner, void (Owner::*method)(Args...)) {
        return Remove(HandlerKey(owner, method));
    }

    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    bool Remove(F function) {
        return Remove(HandlerKey(function));
    }

    void RemoveAll() {
        std::lock_guard lock(_mutex);
        _entries.reset();
    }

    bool HasSubscribers() const { return Count() > 0; }

    size_t Count() const {
        auto snapshot = Snapshot();
        return snapshot ? snapshot->size() : 0;
    }

    // Calls every handler of the current snapshot. An exception from a handler stops the raise and
    // propagates.
    void Invoke(Args... args) const {
        auto snapshot = Snapshot();
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot)
            entry.handler(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

    // The current handlers as one function, as a copy of a multicast delegate is: handlers added or removed
    // later do not change it. Empty when there are none.
    Handler Delegate() const {
        auto snapshot = Snapshot();
        if (!snapshot)
            return nullptr;
        return [snapshot](Args... args) {
            for (const auto& entry : *snapshot)
                entry.handler(args...);
        };
    }

  private:
    struct Entry {
        HandlerId id;
        HandlerKey key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(_mutex);
        return _entries;
    }

    HandlerId Insert(HandlerKey key, Handler handler) {
        HandlerId id = NextId();
        Replace([&](List& entries) {
            entries.push_back(Entry{id, key, std::move(handler)});
            return true;
        });
        return id;
    }

    template <class Edit>
    bool Replace(Edit&& edit) {
        std::lock_guard lock(_mutex);
        auto next = _entries ? std::make_shared<List>(*_entries) : std::make_shared<List>();
        if (!edit(*next))
            return false;
        if (next->empty())
            _entries.reset();
        else
            _entries = std::move(next);
        return true;
    }

    static HandlerId NextId() {
        static std::atomic<HandlerId> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _entries;
};

}  // namespace engine
