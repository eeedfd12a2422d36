#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/RegistrationBuilder.h"
#include "engine/di/ResolutionError.h"
#include "engine/errors/Errors.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"

namespace engine::di {

class Container;

// A dependency of RegisterSingleton<T, Dependencies...>: every registration bound to I, as a list.
template <class I>
struct All {};

// What becomes of an object a registration creates when another scene is loaded.
enum class OnSceneLoad { Destroy, Keep };

namespace detail {

template <class D>
struct Argument {
    static std::shared_ptr<D> Resolve(IObjectResolver& resolver) { return resolver.Resolve<D>(); }
};
template <class I>
struct Argument<All<I>> {
    static std::vector<std::shared_ptr<I>> Resolve(IObjectResolver& resolver) {
        return resolver.ResolveAll<I>();
    }
};

}  // namespace detail

// Collects the registrations of one scope, in order, and builds its container. Every registration is a single
// instance for the life of the container.
class ContainerBuilder {
  public:
    ContainerBuilder();
    ~ContainerBuilder();
    ContainerBuilder(ContainerBuilder&&) noexcept;
    ContainerBuilder& operator=(ContainerBuilder&&) noexcept;

    // T made on first resolve by the factory, which resolves T's constructor arguments from the resolver it
    // is given.
    template <class T>
    RegistrationBuilder<T> RegisterSingleton(std::function<std::shared_ptr<T>(IObjectResolver&)> factory) {
        return Add<T>(detail::Registration::Source::Factory,
                      [factory = std::move(factory)](IObjectResolver& resolver) -> std::shared_ptr<void> {
                          return factory(resolver);
                      });
    }

    // T made on first resolve from its constructor arguments, one per listed dependency in order: D is given
    // as std::shared_ptr<D>, All<I> as std::vector<std::shared_ptr<I>>. A component type (which only exists
    // on an object) is registered without dependencies and is never made: resolving it throws
    // NotSupportedError, but existing ones can be injected.
    template <class T, class... Dependencies>
    RegistrationBuilder<T> RegisterSingleton() {
        if constexpr (std::is_base_of_v<Component, T>) {
            static_assert(sizeof...(Dependencies) == 0, "the container does not construct components");
            return Add<T>(detail::Registration::Source::Refused, {});
        } else {
            return Add<T>(detail::Registration::Source::Factory, [](IObjectResolver& resolver) {
                // A braced list resolves the arguments in order.
                std::tuple arguments{detail::Argument<Dependencies>::Resolve(resolver)...};
                return std::shared_ptr<void>(std::apply(
                    [](auto&... values) { return std::make_shared<T>(std::move(values)...); }, arguments));
            });
        }
    }

    // A ready instance, injected when the container is built.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance)
            throw ArgumentError("RegisterInstance: no instance of " + TypeName<T>() + " given.");
        auto builder = Add<T>(detail::Registration::Source::Instance, {});
        _registrations.back()->Keep(std::move(instance));
        return builder;
    }

    // A component T added on first resolve to a new root object of that name in the active scene, then
    // injected.
    template <class T>
    RegistrationBuilder<T> RegisterComponentOnNewObject(std::string objectName, OnSceneLoad onSceneLoad) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add<T>(detail::Registration::Source::Factory,
                      [objectName = std::move(objectName), onSceneLoad](IObjectResolver&) {
                          T& component = GameObject::Create(objectName).AddComponent<T>();
                          return Made(component, onSceneLoad);
                      });
    }

    // The component T of a new copy of a template (a component of the template), made on first resolve at the
    // root of the active scene, then injected. Resolving fails while the template is missing.
    template <class T>
    RegistrationBuilder<T> RegisterComponentInNewCopy(Ref<T> templateComponent, OnSceneLoad onSceneLoad) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add<T>(detail::Registration::Source::Factory,
                      [templateComponent = std::move(templateComponent), onSceneLoad](IObjectResolver&) {
                          if (!templateComponent)
                              throw ResolutionError("The template of " + TypeName<T>() + " is missing.");
                          return Made(Instantiate(*templateComponent), onSceneLoad);
                      });
    }

    // The container of these registrations, resolving what it lacks through the parent's, if any. Ready
    // instances are injected, then the entry points are called.
    std::shared_ptr<Container> Build(std::shared_ptr<Container> parent = nullptr);

  private:
    friend class Container;

    template <class T>
    RegistrationBuilder<T> Add(detail::Registration::Source source, detail::Registration::Factory create) {
        _registrations.push_back(detail::MakeRegistration<T>(source, std::move(create)));
        return RegistrationBuilder<T>(*_registrations.back());
    }

    template <class T>
    static std::shared_ptr<void> Made(T& component, OnSceneLoad onSceneLoad) {
        if (onSceneLoad == OnSceneLoad::Keep)
            DontDestroyOnLoad(component);
        return std::shared_ptr<void>(component.shared_from_this(), &component);
    }

    std::vector<std::unique_ptr<detail::Registration>> _registrations;
};

}  // namespace engine::di
