#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "core/container/IAutoInjectable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/LifetimeScope.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::Core::Container {

// Gives code that makes objects at run time the container of a scope: it copies templates and makes plain
// objects, and injects them. One instance exists per run; the container makes it and, once built, calls
// Initialize, which makes it the Instance that the static operations use. Until then they throw
// engine::InvalidOperationError. Main thread only.
class InstantiateManager : public engine::di::IInitializable,
                           public std::enable_shared_from_this<InstantiateManager> {
  public:
    using Dependencies = std::tuple<engine::di::LifetimeScope>;

    // The scope whose container injects: the one that built this manager.
    explicit InstantiateManager(std::shared_ptr<engine::di::LifetimeScope> lifetimeScope);

    void Initialize() override;
    static InstantiateManager& Instance();
    // Whether Instance has one: the root container has been built.
    static bool HasInstance();

    // Injections go through this scope's container from now on (the game points the manager at its main
    // scene's scope once that scene is loaded).
    void SetLifetimeScope(engine::Ref<engine::di::LifetimeScope> lifetimeScope);

    // Injects the object; a component is injected together with every IAutoInjectable component of its object
    // and the object's active descendants (its own included), each of which then gets its Initialize call.
    // Last the object's own Initialize runs, if it has one.
    template <class T>
    static void Inject(T& injectable) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            InjectComponent(injectable);
        } else {
            Resolver().Inject(injectable);
            AfterInject(injectable);
        }
    }

    // Runs the object's Initialize, if it offers one.
    template <class T>
    static void AfterInject(T& injectable) {
        if constexpr (std::is_base_of_v<engine::di::IInitializable, T>) {
            static_cast<engine::di::IInitializable&>(injectable).Initialize();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* initializable = dynamic_cast<engine::di::IInitializable*>(&injectable))
                initializable->Initialize();
        }
    }

    // A plain copy of a template object, injected as an object: its components are not.
    static engine::GameObject& InstantiateAndInject(const engine::GameObject& original);

    // A copy of the component's object (under a parent, if given), injected as a component; the copy's
    // matching component is returned.
    template <class T>
    static T& InstantiateAndInject(const T& original) {
        return Injected(engine::Instantiate(original));
    }
    template <class T>
    static T& InstantiateAndInject(const T& original, engine::Transform& parent) {
        return Injected(engine::Instantiate(original, &parent));
    }
    // With stayWorldPosition the copy keeps the template's world pose, else its local pose, under the parent.
    template <class T>
    static T& InstantiateAndInject(const T& original, engine::Transform& parent, bool stayWorldPosition) {
        return Injected(engine::Instantiate(original, &parent, stayWorldPosition));
    }
    // Under the parent, then moved to the world position.
    template <class T>
    static T& InstantiateAndInject(const T& original, engine::Transform& parent, engine::Vector3 position) {
        T& copy = engine::Instantiate(original, &parent);
        copy.GetTransform().SetPosition(position);
        return Injected(copy);
    }
    // Under the parent, then moved to the world position and rotation.
    template <class T>
    static T& InstantiateAndInject(const T& original, engine::Transform& parent, engine::Vector3 position,
                                   engine::Quaternion rotation) {
        T& copy = engine::Instantiate(original, &parent);
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(rotation);
        return Injected(copy);
    }
    // At the root of the active scene, at the world position and rotation.
    template <class T>
    static T& InstantiateAndInject(const T& original, engine::Vector3 position, engine::Quaternion rotation) {
        engine::GameObject& copy = engine::Instantiate(original.GetGameObject(), position, rotation);
        return Injected(MatchingComponent(original, copy));
    }

    // A new T made with its parameterless constructor, or by the factory, then injected as an object.
    template <class T>
    static std::shared_ptr<T> NewAndInject() {
        return NewAndInject<T>([] { return std::make_shared<T>(); });
    }
    template <class T>
    static std::shared_ptr<T> NewAndInject(const std::function<std::shared_ptr<T>()>& newInstanceSelector) {
        std::shared_ptr<T> object = newInstanceSelector();
        Inject(*object);
        return object;
    }

  private:
    static engine::di::IObjectResolver& Resolver();
    static void InjectComponent(engine::Component& component);

    template <class T>
    static T& Injected(T& component) {
        InjectComponent(component);
        return component;
    }

    // The component of a copy that stands where the original stands on its object.
    template <class T>
    static T& MatchingComponent(const T& original, const engine::GameObject& copy) {
        const auto& components = original.GetGameObject().Components();
        size_t index = 0;
        while (components[index].get() != &original)
            ++index;
        return static_cast<T&>(*copy.Components()[index]);
    }

    engine::Ref<engine::di::LifetimeScope> _lifetimeScope;
};

}  // namespace Orvanta::Core::Container
