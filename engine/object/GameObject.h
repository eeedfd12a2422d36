#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class Scene;
class Transform;

// A named object in a scene, with an ordered list of children and components. Its first component is always
// its Transform. A game object is owned by its parent, or by its scene when it is a root; a template (made
// with CreateTemplate) belongs to no scene, its components get no lifecycle calls, and Instantiate copies it.
class GameObject final : public Object {
  public:
    // Creates an object at the root of the active scene.
    static GameObject& Create(std::string name = "New Game Object");
    // Creates an object under a parent, keeping the parent's scene.
    static GameObject& Create(std::string name, Transform& parent);
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);

    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform& GetTransform() const;
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Adding a Transform subtype (such as a layout rectangle) replaces the object's Transform, keeping its
    // pose.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    // The union of the roles of the components attached (destroyed ones may linger until they are removed).
    std::uint8_t ComponentRoles() const { return _roles; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }

  private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class App;
    friend class Component;
    friend void Destroy(Object&, float);
    friend GameObject& CloneInto(const GameObject&, Transform*, Scene*);
    friend void DontDestroyOnLoad(Object&);

    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    template <class T>
    static std::shared_ptr<Component> CloneComponent(const Component& original);

    void Attach(std::shared_ptr<Component> component, Cloner cloner);
    void ReplaceTransform(std::shared_ptr<Transform> transform, Cloner cloner);
    // In a scene that is not being built, and active in the hierarchy: its components get lifecycle calls.
    bool IsLive() const;
    const std::vector<std::shared_ptr<GameObject>>* Siblings() const;
    void ActivateTree();
    void DeactivateTree();
    void DestroyTree();
    void SetSceneRecursive(Scene* scene);
    std::shared_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::shared_ptr<GameObject> self, int index = -1);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<Cloner> _cloners;  // one per component, same order
    std::uint8_t _roles = 0;
};

template <class T>
std::shared_ptr<Component> GameObject::CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_shared<T>(static_cast<const T&>(original));
    } else {
        throw NotSupportedError("Component cannot be copied from a template: " + original.Name());
    }
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(std::move(component), &CloneComponent<T>);
    else
        Attach(std::move(component), &CloneComponent<T>);
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed())
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed())
            found.push_back(match);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy())
        return;
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) {
            found.push_back(match);
            if (firstOnly)
                return;
        }
    for (const auto& child : _children) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty())
            return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->ActiveInHierarchy())
            continue;
        if (auto* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return GetGameObject().template GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return GetGameObject().template GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return GetGameObject().template GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/object/Transform.h"
