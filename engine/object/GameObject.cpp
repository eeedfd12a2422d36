/*
 * Maintains the tree of game objects and turns changes in it into lifecycle calls on their
 * components. AttachTo links an object to its owner and passes the scene down its subtree; from
 * then on IsLive() decides whether adding a component or switching the object wakes anything. The
 * walks that activate, deactivate and destroy go from parent to children over copies of the lists,
 * because callbacks may change the originals.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/Scene.h"

namespace engine {

// The Transform goes in directly, without Attach, so that slot 0 is filled before anything can
// call GetTransform(), which casts that slot unchecked. _cloners grows in step with _components.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_shared<Transform>();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
    _cloners.push_back(&CloneComponent<Transform>);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    auto object = std::make_shared<GameObject>(std::move(name));
    // Taken before the pointer is moved into the owner's list, which empties `object`.
    GameObject& result = *object;
    Scene& scene = App::Current().Scenes().ActiveScene();
    result.AttachTo(nullptr, &scene, std::move(object));
    return result;
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject& result = *object;
    GameObject& parentObject = parent.GetGameObject();
    result.AttachTo(&parentObject, parentObject._scene, std::move(object));
    return result;
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_shared<GameObject>(std::move(name));
}

Transform& GameObject::GetTransform() const {
    return static_cast<Transform&>(*_components.front());
}

bool GameObject::ActiveInHierarchy() const {
    if (!_scene)
        return false;
    for (const GameObject* object = this; object; object = object->_parent)
        if (!object->_activeSelf)
            return false;
    return true;
}

bool GameObject::IsLive() const {
    return !IsDestroyed() && _scene && !_scene->IsBuilding() && ActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    // Under an inactive ancestor both values are false, so only the flag changes; the ancestor's
    // own activation reaches this object later.
    bool wasLive = IsLive();
    _activeSelf = active;
    bool isLive = IsLive();
    if (!wasLive && isLive)
        ActivateTree();
    else if (wasLive && !isLive)
        DeactivateTree();
}

void GameObject::Attach(std::shared_ptr<Component> component, Cloner cloner) {
    Component& added = *component;
    added._gameObject = this;
    _roles |= added.Roles();
    _components.push_back(std::move(component));
    _cloners.push_back(cloner);
    if (!IsLive())
        return;
    added.Wake();
    // Asked again because Awake may have disabled the component or deactivated its object.
    if (added._enabled && IsLive())
        added.Enable();
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> transform, Cloner cloner) {
    GetTransform().PoseChanged();  // the matrices kept below were made through the old transform
    // The pose must be copied before the swap below, while GetTransform() still returns the old
    // transform. The new one then takes over slot 0, so the other components keep their places.
    transform->CopyPoseFrom(GetTransform());
    transform->_gameObject = this;
    _roles |= transform->Roles();
    std::shared_ptr<Component> old = std::exchange(_components.front(), transform);
    _cloners.front() = cloner;
    old->MarkDestroyed();
    if (auto* app = App::TryCurrent())
        app->Bury(std::move(old));
    if (IsLive()) {
        transform->Wake();
        transform->Enable();
    }
}

void GameObject::ActivateTree() {
    auto components = _components;
    for (auto& component : components) {
        // Checked for each component, since a callback of an earlier one may have destroyed this
        // one or switched the object off.
        if (component->IsDestroyed() || !IsLive())
            continue;
        component->Wake();
        if (component->_enabled && IsLive())
            component->Enable();
    }
    auto children = _children;
    for (auto& child : children)
        if (child->IsLive())
            child->ActivateTree();
}

void GameObject::DeactivateTree() {
    auto components = _components;
    for (auto& component : components) {
        component->_routines.StopAll();
        component->Disable();
    }
    auto children = _children;
    // IsLive() can't serve here, as the ancestor is already inactive. A child with its own flag
    // off was not live before, so its subtree has nothing to stop.
    for (auto& child : children)
        if (child->_activeSelf)
            child->DeactivateTree();
}

void GameObject::DestroyTree() {
    auto components = _components;
    for (auto& component : components)
        component->DestroyNow();
    auto children = _children;
    for (auto& child : children)
        child->DestroyTree();
    MarkDestroyed();
    _scene = nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

const std::vector<std::shared_ptr<GameObject>>* GameObject::Siblings() const {
    if (_parent)
        return &_parent->_children;
    if (_scene)
        return &_scene->_roots;
    return nullptr;
}

// Returns the owner's pointer, or null when no list holds the object, as with a template's root.
// _scene keeps its old value until AttachTo sets it.
std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* siblings = const_cast<std::vector<std::shared_ptr<GameObject>>*>(Siblings());
    std::shared_ptr<GameObject> self;
    if (siblings) {
        auto found = std::find_if(siblings->begin(), siblings->end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
        if (found != siblings->end()) {
            self = std::move(*found);
            siblings->erase(found);
        }
    }
    GameObject* parent = std::exchange(_parent, nullptr);
    GetTransform().PoseChanged();
    if (parent)
        parent->GetTransform().OnChildrenChanged();
    return self;
}

// Expects an object that is already detached. A parent's scene overrides the `scene` argument, and
// with neither parent nor scene `self` is not stored, so the caller must keep its own pointer.
void GameObject::AttachTo(GameObject* parent, Scene* scene, std::shared_ptr<GameObject> self, int index) {
    GetTransform().PoseChanged();
    std::vector<std::shared_ptr<GameObject>>* siblings = nullptr;
    if (parent) {
        _parent = parent;
        siblings = &parent->_children;
        scene = parent->_scene;
    } else if (scene) {
        siblings = &scene->_roots;
    }
    SetSceneRecursive(scene);
    if (!siblings)
        return;
    // With three siblings, index 1 inserts after the first, while -1, 3 or more appends.
    if (index < 0 || index >= static_cast<int>(siblings->size()))
        siblings->push_back(std::move(self));
    else
        siblings->insert(siblings->begin() + index, std::move(self));
    if (parent)
        parent->GetTransform().OnChildrenChanged();
}

}  // namespace engine
