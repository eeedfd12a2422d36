/*
 * Stores a pose relative to the parent and derives world values by walking up the hierarchy. World
 * matrices are computed on demand and kept; a setter that changes the local pose calls
 * PoseChanged, which drops the kept matrices from there down. World setters convert into the
 * parent's space and store a local value. Changes of parent or sibling order detach the object
 * from its owner and attach it again.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    PoseChanged();
}

void Transform::PoseChanged() {
    // Computing a matrix first computes those of all its parents, so a transform without a kept
    // matrix has no kept one below it. Any new code that sets kept must preserve this, or stale
    // matrices survive below.
    if (!_world.kept)
        return;
    _world.kept = false;
    for (const auto& child : GetGameObject().Children())
        child->GetTransform().PoseChanged();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (_world.kept)
        return _world.matrix;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    Transform* parent = Parent();
    _world.matrix = parent ? parent->LocalToWorldMatrix() * local : local;
    _world.kept = true;
    return _world.matrix;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    // Only the parent's matrix is needed. With the parent at x = 10 and scale 2, local x = 1 gives
    // 10 + 2 * 1 = 12; SetPosition(12) turns that back into 1.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 90 degrees about Y, a world turn of 120 about Y is stored as 30.
    _localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
    PoseChanged();
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Transform* Transform::Root() {
    Transform* root = this;
    while (Transform* parent = root->Parent())
        root = parent;
    return root;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& object = GetGameObject();
    if (parent == Parent())
        return;
    // Without a scene there is no root list to move into, so such an object needs a parent.
    if (!parent && !object.GetScene()) {
        Log::Error("A template object can only be moved under another object: " + object.Name());
        return;
    }
    // A cycle would make every walk up through Parent endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot make an object a child of its own descendant: " + object.Name());
        return;
    }
    // These depend on the old parent, so they must be read before the object is detached.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    bool wasActive = object.ActiveInHierarchy();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : object.GetScene();
    std::shared_ptr<GameObject> self = object.DetachFromOwner();
    object.AttachTo(parent ? &parent->GetGameObject() : nullptr, scene, std::move(self));

    if (worldPositionStays) {
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 gives 0
        // instead of infinity or NaN.
        auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        PoseChanged();
        SetPosition(worldPosition);
    }

    for (const auto& component : object.Components())
        component->OnTransformParentChanged();
    // The new parent may be inactive, or the old one may have been. Only a real change switches
    // the tree, after the pose is final and the components have been told.
    bool isActive = object.ActiveInHierarchy();
    if (!wasActive && isActive)
        object.ActivateTree();
    else if (wasActive && !isActive)
        object.DeactivateTree();
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject().Children().size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw ArgumentError("Transform child index out of range: " + std::to_string(index));
    return children[index]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        // For "Arm/Hand" the first pass looks for "Arm" and leaves "Hand". Among children of equal
        // name the first that is not destroyed wins, with no return to a later one if the rest of
        // the path fails.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->GetGameObject().Children())
            if (!child->IsDestroyed() && child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        current = next;
    }
    // An empty path never leaves this transform and yields null, not the transform itself.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const GameObject& object = GetGameObject();
    const auto* siblings = object.Siblings();
    if (!siblings)
        return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &object)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& object = GetGameObject();
    GameObject* parent = object.Parent();
    Scene* scene = object.GetScene();
    if (!parent && !scene)
        return;
    // Parent and scene were read above because detaching comes first. The object is out of the
    // list when it is put back, so index counts the other siblings: moving A in {A, B, C} to 1
    // gives {B, A, C}.
    std::shared_ptr<GameObject> self = object.DetachFromOwner();
    object.AttachTo(parent, scene, std::move(self), index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

void Transform::CopyPoseFrom(const Transform& other) {
    // Written directly, so an override of SetLocalPosition does not run and the matrices are
    // dropped once for all three values.
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    PoseChanged();
}

}  // namespace engine
