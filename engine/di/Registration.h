#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/TypeName.h"
#include "engine/object/Component.h"

namespace engine::di::detail {

// Turns a pointer to a registration's concrete type into a pointer to one of the types it stands for.
using Upcast = void* (*)(void*);

template <class From, class To>
void* UpcastPointer(void* pointer) {
    return static_cast<To*>(static_cast<From*>(pointer));
}

// The cast from T to I when T is an I, else none.
template <class T, class I>
constexpr Upcast UpcastIf() {
    if constexpr (std::is_base_of_v<I, T>)
        return &UpcastPointer<T, I>;
    else
        return nullptr;
}

// One registration with its concrete type erased: where its instance comes from, the types it is bound to,
// its injection parameters and the container calls its type offers. Its instance, once made or given, is kept
// here: owned, or for a component (which its object owns) by a weak handle.
class Registration {
  public:
    enum class Source {
        Factory,   // made on first resolve
        Instance,  // given ready; injected when the container is built
        Refused,   // never made: resolving it is not supported
    };
    using Factory = std::function<std::shared_ptr<void>(IObjectResolver&)>;

    Registration(std::string name, std::type_index type, Source source, Factory create, Upcast asObject,
                 bool isComponent);

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    Source GetSource() const { return _source; }
    const Factory& Create() const { return _create; }

    void Bind(std::type_index type, Upcast upcast);
    // A registration bound to nothing stands for its own type.
    void BindSelfIfUnbound();
    const std::vector<std::pair<std::type_index, Upcast>>& Bindings() const { return _bindings; }

    void SetParameter(std::type_index type, std::shared_ptr<void> value) {
        _parameters[type] = std::move(value);
    }
    // The parameter of the given type, or empty.
    std::shared_ptr<void> Parameter(std::type_index type) const;

    // The calls the concrete type offers (none where it does not).
    Upcast asInjectable = nullptr;
    Upcast asInitializable = nullptr;
    Upcast asPostInitializable = nullptr;
    Upcast asStartable = nullptr;
    Upcast asTickable = nullptr;
    Upcast asDisposable = nullptr;

    void Keep(std::shared_ptr<void> instance);
    // The kept instance, or empty before there is one. Throws MissingReferenceError when it was a component
    // that has been destroyed since.
    std::shared_ptr<void> Current() const;
    // Whether the container owns the instance (it is no component).
    bool OwnsInstance() const { return !_isComponent; }
    void Release() { _instance.reset(); }

    // Set while the instance is being made, to report a cycle.
    bool resolving = false;

  private:
    std::string _name;
    std::type_index _type;
    Source _source;
    Factory _create;
    Upcast _asObject;
    bool _isComponent;
    std::vector<std::pair<std::type_index, Upcast>> _bindings;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _parameters;
    std::shared_ptr<void> _instance;
    std::weak_ptr<void> _component;
    bool _kept = false;
};

// A registration of the concrete type T, knowing which container calls T offers.
template <class T>
std::unique_ptr<Registration> MakeRegistration(Registration::Source source,
                                               Registration::Factory create = {}) {
    auto registration =
        std::make_unique<Registration>(TypeName<T>(), typeid(T), source, std::move(create),
                                       UpcastIf<T, Object>(), std::is_base_of_v<Component, T>);
    registration->asInjectable = UpcastIf<T, IInjectable>();
    registration->asInitializable = UpcastIf<T, IInitializable>();
    registration->asPostInitializable = UpcastIf<T, IPostInitializable>();
    registration->asStartable = UpcastIf<T, IStartable>();
    registration->asTickable = UpcastIf<T, ITickable>();
    registration->asDisposable = UpcastIf<T, IDisposable>();
    return registration;
}

}  // namespace engine::di::detail
