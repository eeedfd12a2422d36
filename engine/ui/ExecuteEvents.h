#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace engine::ui {

// Delivery of UI events to the components of an object. An exception from a handler is logged and delivery
// goes on.
namespace ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
            return true;
    return false;
}

// Calls the handler method on every active and enabled component of target that implements Handler; true when
// there was one.
template <class Handler, class Data>
bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    if (!target || target->IsDestroyed())
        return false;
    bool handled = false;
    auto components = target->Components();
    for (const auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler || !component->IsActiveAndEnabled())
            continue;
        handled = true;
        try {
            (handler->*method)(data);
        } catch (const std::exception& e) {
            Log::Exception(e, "UI event handler of " + component->Name());
        }
    }
    return handled;
}

// The first object from root upwards that can handle the event, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* object = root; object; object = object->Parent())
        if (!object->IsDestroyed() && CanHandle<Handler>(*object))
            return object;
    return nullptr;
}

// Sends the event to the first object from root upwards that can handle it; returns that object or null.
template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    Execute(handler, data, method);
    return handler;
}

}  // namespace ExecuteEvents
}  // namespace engine::ui
