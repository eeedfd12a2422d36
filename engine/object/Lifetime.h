#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

// Destroys a game object (with its children) or a component. OnDisable and OnDestroy run at once and every
// handle counts as missing from then on; memory is released at the end of the frame. With a delay (scaled
// seconds) the destruction happens at the end of the frame in which the delay has passed. A Transform cannot
// be destroyed on its own.
void Destroy(Object& object, float delaySeconds = 0);
void Destroy(Object* object, float delaySeconds = 0);

// Copies a template (or any object) with its children and components. The copy is named "<name>(Clone)"; its
// children keep their names. Handles inside the copied hierarchy that point into the original
// are re-pointed at the copy. Under a parent, the copy keeps the original's local pose, or its world pose
// when instantiateInWorldSpace; without a parent it goes to the root of the active scene.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Copies the object of a component and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool instantiateInWorldSpace = false);

// Instantiates at the next frame and completes then with the new object.
Task<std::vector<GameObject*>> InstantiateAsync(const GameObject& original, Transform* parent = nullptr,
                                                CancellationToken token = {});

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent,
                                                        bool instantiateInWorldSpace) {
    const auto& components = original.GetGameObject().Components();
    size_t index = 0;
    while (components[index].get() != &original)
        ++index;
    GameObject& copy = Instantiate(original.GetGameObject(), parent, instantiateInWorldSpace);
    return static_cast<T&>(*copy.Components()[index]);
}

}  // namespace engine
