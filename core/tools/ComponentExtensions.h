#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/tools/IsMissing.h"
#include "core/tools/ListPool.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

// Component searches over the object tree. The searches and GetOrAddComponent and AddComponentOnChildren take
// the component as a pointer and do nothing for a missing or destroyed one; the others expect it alive. T is
// the component type sought: the first T on an object is that object's T, whether it is active or not.
namespace Orvanta::Core::Tools::Extensions {

// Appends the T of self's object, then searches each direct child with depth - 1 (depth-first, a parent
// before its children): depth 0 looks at self only, a negative depth at nothing.
template <class T>
void GetComponentsInChildren_Internal(const engine::Component* self, std::vector<T*>& results,
                                      std::int32_t depth) {
    if (IsMissing(self) || depth < 0)
        return;
    if (T* found = self->GetComponent<T>())
        results.push_back(found);
    if (depth == 0)
        return;
    for (const auto& child : self->GetGameObject().Children())
        GetComponentsInChildren_Internal<T>(&child->GetTransform(), results, depth - 1);
}

// The search above into results, which it clears first.
template <class T>
void GetComponentsInChildren(const engine::Component* self, std::vector<T*>& results, std::int32_t depth) {
    results.clear();
    GetComponentsInChildren_Internal<T>(self, results, depth);
}

// The search above as a new list, collected in a pooled one.
template <class T>
std::vector<T*> GetComponentsInChildren(const engine::Component* self, std::int32_t depth) {
    typename ListPool<T*>::Handle list = ListPool<T*>::Rent();
    GetComponentsInChildren_Internal<T>(self, *list, depth);
    std::vector<T*> found = *list;
    ListPool<T*>::Return(list);
    return found;
}

// The T on self's object, added when there is none; null for a missing self.
template <class T>
T* GetOrAddComponent(const engine::Component* self) {
    if (IsMissing(self))
        return nullptr;
    if (T* found = self->GetComponent<T>())
        return found;
    return &self->GetGameObject().AddComponent<T>();
}

// The T of the highest object, from self's up to the root, that has one; null when none has.
template <class T>
T* GetRootComponent(const engine::Component& self) {
    T* highest = nullptr;
    for (const engine::Transform* current = &self.GetTransform(); current; current = current->Parent())
        if (T* found = current->GetComponent<T>())
            highest = found;
    return highest;
}

// Walks up from self's object (or from its parent without includeSelf) and returns the first T that valid
// accepts; the walk ends after stopAfter, which is still examined.
template <class T>
T* GetComponentInParent(const engine::Component& self, bool includeSelf, const engine::Transform* stopAfter,
                        const std::function<bool(T&)>& valid) {
    const engine::Transform* current = &self.GetTransform();
    if (!includeSelf)
        current = current->Parent();
    for (; current; current = current->Parent()) {
        if (T* found = current->GetComponent<T>(); found && valid(*found))
            return found;
        if (current == stopAfter)
            break;
    }
    return nullptr;
}

// Adds a T to self's object (with includeSelf) and to each direct child that has none; grandchildren are
// left alone.
template <class T>
void AddComponentOnChildren(const engine::Component* self, bool includeSelf) {
    if (IsMissing(self))
        return;
    if (includeSelf)
        GetOrAddComponent<T>(self);
    const engine::Transform& transform = self->GetTransform();
    const int count = transform.ChildCount();
    for (int i = 0; i < count; ++i)
        GetOrAddComponent<T>(&transform.GetChild(i));
}

}  // namespace Orvanta::Core::Tools::Extensions
