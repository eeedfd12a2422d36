/*
 * Ends objects and makes copies of them. Destruction with a delay is left to the App's schedule;
 * otherwise it runs at once, and the ended object is handed to the App rather than freed on the
 * spot. Both Instantiate overloads for game objects go through CloneInto, which builds the whole
 * copy apart from any scene and attaches and wakes it last. InstantiateAsync waits one frame and
 * then takes the same path.
 */
#include "engine/object/Lifetime.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/Scene.h"
#include "engine/tasks/Await.h"

namespace engine {

void Destroy(Object* object, float delaySeconds) {
    if (object)
        Destroy(*object, delaySeconds);
}

void Destroy(Object& object, float delaySeconds) {
    if (object.IsDestroyed())
        return;
    if (delaySeconds > 0) {
        App::Current().ScheduleDestroy(object, delaySeconds);
        return;
    }
    App* app = App::TryCurrent();
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->IsLive())
            gameObject->DeactivateTree();
        // The owner's list gives up its share here, so this pointer keeps the object alive while
        // DestroyTree runs. Without an App the object is released on return.
        std::shared_ptr<GameObject> owned = gameObject->DetachFromOwner();
        gameObject->DestroyTree();
        if (owned && app)
            app->Bury(std::move(owned));
        return;
    }
    auto& component = dynamic_cast<Component&>(object);
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroying the Transform component is not permitted; destroy the game object instead.");
        return;
    }
    component.DestroyNow();
    if (!component._gameObject)
        return;
    GameObject& owner = *component._gameObject;
    // The position is looked up only after DestroyNow, so it fits the list as it stands once the
    // component's callbacks have run.
    auto found = std::find_if(owner._components.begin(), owner._components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (found == owner._components.end())
        return;
    // _components and _cloners run in parallel, so both must lose the same index. With components
    // {Transform, A, B}, destroying A removes entry 1 from each, and B still lines up with its
    // cloner.
    auto index = found - owner._components.begin();
    std::shared_ptr<Component> owned = std::move(*found);
    owner._components.erase(found);
    owner._cloners.erase(owner._cloners.begin() + index);
    // Another component may share a role bit, so the mask is rebuilt from those left. With masks
    // 01 and 11, removing the second leaves 01.
    owner._roles = 0;
    for (const auto& kept : owner._components)
        owner._roles |= kept->Roles();
    if (app)
        app->Bury(std::move(owned));
}

// Copies the hierarchy, re-points handles, then attaches the copy and wakes it.
GameObject& CloneInto(const GameObject& original, Transform* parent, Scene* scene) {
    // From here until the function returns, each handle copy-constructed on this thread is
    // recorded in this context.
    detail::CloneContext context;
    // First the objects, so that components copied later can be re-pointed at any of them.
    struct Pair {
        const GameObject* original;
        std::shared_ptr<GameObject> copy;
    };
    std::vector<Pair> pairs;
    // Goes depth first and lists a parent before its children: A with children B (holding C) and D
    // gives A, B, C, D.
    std::function<std::shared_ptr<GameObject>(const GameObject&, GameObject*)> copyObjects =
        [&](const GameObject& source, GameObject* copyParent) {
            auto copy = std::make_shared<GameObject>(source.Name());
            context.Map(&source, copy);
            copy->_activeSelf = source._activeSelf;
            copy->_parent = copyParent;
            pairs.push_back({&source, copy});
            for (const auto& child : source._children)
                copy->_children.push_back(copyObjects(*child, copy.get()));
            return copy;
        };
    std::shared_ptr<GameObject> root = copyObjects(original, nullptr);
    for (auto& [source, copy] : pairs) {
        copy->_components.clear();
        copy->_cloners = source->_cloners;
        copy->_roles = source->_roles;
        for (size_t i = 0; i < source->_components.size(); ++i) {
            // Copying a component also copies its Ref members, which record themselves for Remap.
            std::shared_ptr<Component> component = source->_cloners[i](*source->_components[i]);
            component->_gameObject = copy.get();
            context.Map(source->_components[i].get(), component);
            copy->_components.push_back(std::move(component));
        }
    }
    // Must wait until all components are mapped, since a handle may point at one copied later, and
    // must precede activation, so that waking code sees handles into the copy.
    context.Remap();

    root->SetName(original.Name() + "(Clone)");
    // Taken before root is moved from; the new owner then keeps the object alive.
    GameObject& result = *root;
    result.AttachTo(parent ? &parent->GetGameObject() : nullptr, scene, std::move(root));
    if (result.IsLive())
        result.ActivateTree();
    return result;
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &App::Current().Scenes().ActiveScene();
    if (!parent || !instantiateInWorldSpace)
        return CloneInto(original, parent, scene);
    // Read before cloning, since code that runs as the copy wakes could move the original. Scale
    // is not carried over: local scale 1 under a parent of scale 2 shows at 2.
    Vector3 position = original.GetTransform().Position();
    Quaternion rotation = original.GetTransform().Rotation();
    GameObject& copy = CloneInto(original, parent, scene);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &App::Current().Scenes().ActiveScene();
    GameObject& copy = CloneInto(original, parent, scene);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

Task<std::vector<GameObject*>> InstantiateAsync(const GameObject& original, Transform* parent,
                                                CancellationToken token) {
    // The caller's reference and pointer may dangle after the wait, so only these handles are
    // followed afterwards.
    Ref<GameObject> source(const_cast<GameObject&>(original));
    Ref<Transform> target(parent);
    co_await NextFrame(token);
    if (!source)
        throw MissingReferenceError("The template to instantiate was destroyed.");
    // The raw pointer is only compared with null, to tell a parent that was never given from one
    // destroyed during the wait.
    if (parent && !target)
        throw MissingReferenceError("The parent to instantiate under was destroyed.");
    co_return std::vector<GameObject*>{&Instantiate(*source, target.Get())};
}

}  // namespace engine
