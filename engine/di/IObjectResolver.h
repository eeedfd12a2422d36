#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine::di {

class IObjectResolver;

// Method injection: an object that receives its collaborators after it exists (a scene component, a ready
// instance, an object made by hand) pulls them from the resolver, usually by calling its own Inject(...) or
// Construct(...) with resolved arguments. A derived class that adds collaborators calls the base first.
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(IObjectResolver& resolver) = 0;
};

// Gives the instances a container holds. Touched on the main thread only.
class IObjectResolver {
  public:
    virtual ~IObjectResolver() = default;

    // The single instance bound to T: of the nearest scope that binds T, its last registration of T. Made on
    // first use. Throws ResolutionError when nothing binds T (or on a dependency cycle), NotSupportedError
    // for a type the container does not construct.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveShared(typeid(T)));
    }

    // Every registration bound to T, those of the parent scopes first, each scope's in registration order;
    // empty when there is none.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& instance : ResolveAllShared(typeid(T)))
            all.push_back(std::static_pointer_cast<T>(std::move(instance)));
        return all;
    }

    // Injects an existing object that implements IInjectable; any other object has nothing to inject.
    template <class T>
    void Inject(T& object) {
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            static_cast<IInjectable&>(object).InjectFrom(*this);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* injectable = dynamic_cast<IInjectable*>(&object))
                injectable->InjectFrom(*this);
        }
    }

    // The untyped forms: each pointer points at the requested type.
    virtual std::shared_ptr<void> ResolveShared(std::type_index type) = 0;
    virtual std::vector<std::shared_ptr<void>> ResolveAllShared(std::type_index type) = 0;
};

}  // namespace engine::di
