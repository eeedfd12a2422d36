#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Registration.h"
#include "engine/event/Event.h"

namespace engine::di {

// The built container of one scope: it holds the registrations of its builder, makes single instances on
// first resolve and resolves what it does not bind through its parent. When it is disposed (its scope ends,
// or it goes away) it disposes the objects it made, in reverse order of creation; ready instances and
// components are left to their owners. Touched on the main thread only.
class Container final : public IObjectResolver {
  public:
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    std::shared_ptr<void> ResolveShared(std::type_index type) override;
    std::vector<std::shared_ptr<void>> ResolveAllShared(std::type_index type) override;

    // Disposes the IDisposable objects the container made, newest first, and lets go of them. Once; resolving
    // afterwards throws InvalidOperationError. An error from one Dispose is logged and the others still run.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

  private:
    friend class ContainerBuilder;
    friend class LifetimeScope;
    struct Binding {
        detail::Registration* registration;
        detail::Upcast upcast;
    };
    class ParameterResolver;

    Container(ContainerBuilder builder, std::shared_ptr<Container> parent);
    // Injects the ready instances, then calls the entry points: every Initialize, PostInitialize, Start; then
    // hooks the tickables into the frame.
    void Start();
    void TickAll();

    // The binding of the nearest scope that binds the type, with the container that holds it.
    std::pair<Container*, const Binding*> Find(std::type_index type);
    std::shared_ptr<void> InstanceOf(detail::Registration& registration);
    std::shared_ptr<void> Make(detail::Registration& registration);
    void InjectInstance(detail::Registration& registration, const std::shared_ptr<void>& instance);
    void CallEntryPoints(detail::Upcast detail::Registration::*offer, void (*call)(void*));
    void CheckNotDisposed() const;

    std::shared_ptr<Container> _parent;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::unordered_map<std::type_index, std::vector<Binding>> _bindings;
    std::vector<detail::Registration*> _made;  // in order of creation
    std::vector<ITickable*> _tickables;        // in registration order
    HandlerId _tickHandler = 0;
    bool _disposed = false;
};

}  // namespace engine::di
