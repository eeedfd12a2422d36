#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/object/Component.h"

namespace engine::di {

// A scope of the container as a component, usually made from a template. A subclass registers its services in
// Configure, calling the base's Configure first. Build makes the container: it first registers the scope
// itself (bound to LifetimeScope, so services can ask for the scope that built them), then runs Configure,
// then builds, resolving through the parent scope when one is set. The container is disposed when the
// component is destroyed. A copy of a scope (an instantiated template) is not built.
class LifetimeScope : public Component {
  public:
    LifetimeScope() = default;
    LifetimeScope(const LifetimeScope& other);

    // The scope to resolve through; it must be built before this one is.
    void SetParent(Ref<LifetimeScope> parent);
    const Ref<LifetimeScope>& Parent() const { return _parent; }

    // Throws InvalidOperationError when the scope is built already or its parent is not built (or destroyed).
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    // The built container; throws InvalidOperationError before Build.
    IObjectResolver& Container() const;

  protected:
    virtual void Configure(ContainerBuilder& builder) {}
    void OnDestroy() override;

  private:
    Ref<LifetimeScope> _parent;
    bool _hasParent = false;
    std::shared_ptr<class Container> _container;
};

}  // namespace engine::di
