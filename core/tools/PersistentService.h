#pragma once

#include <atomic>
#include <string>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/tasks/MainThreadQueue.h"

// Support for static services backed by one persistent component: their state lives in the current App, so
// every App (every test) starts fresh, and the component is made on first use and kept across scene loads.
namespace Orvanta::Core::Tools {

namespace detail {

// Keeps a pointer to the App's state for other threads while the state exists.
template <class T>
struct PublishedState : T {
    PublishedState() { current.store(this, std::memory_order_release); }
    ~PublishedState() { current.store(nullptr, std::memory_order_release); }
    static inline std::atomic<T*> current{nullptr};
};

}  // namespace detail

// The current App's state of a static service. The main thread creates it on first use; another thread may
// reach it once it exists (for the parts that are safe across threads: events, locked queues), and gets
// engine::InvalidOperationError before. The App ends only after its workers, so a worker never sees it go.
template <class T>
T& ServiceState() {
    if (engine::IsMainThread())
        return engine::App::Current().Local<detail::PublishedState<T>>();
    if (T* state = detail::PublishedState<T>::current.load(std::memory_order_acquire))
        return *state;
    throw engine::InvalidOperationError(
        "A static service was used from another thread before its first use on "
        "the main thread.");
}

// Makes a new root object of that name with a T on it, kept across scene loads. Main thread only.
template <class T>
engine::Ref<T> CreatePersistentComponent(std::string name) {
    if (!engine::IsMainThread())
        throw engine::InvalidOperationError(name + " can only be created on the main thread.");
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    T& component = object.AddComponent<T>();
    engine::DontDestroyOnLoad(object);
    return component;
}

}  // namespace Orvanta::Core::Tools
