/*
 * Ties a container's life to a component. Build checks the parent, fills a builder through
 * Configure, then stores and starts the container. OnDestroy disposes it, if there is one.
 */
#include "engine/di/LifetimeScope.h"

#include "engine/errors/Errors.h"

namespace engine::di {

// Leaves _container null, so a copy keeps the parent but goes through its own Build.
LifetimeScope::LifetimeScope(const LifetimeScope& other)
    : Component(other), _parent(other._parent), _hasParent(other._hasParent) {}

void LifetimeScope::SetParent(Ref<LifetimeScope> parent) {
    // Recorded apart from the reference, so that Build can tell a parent that was never set from
    // one destroyed since.
    _hasParent = static_cast<bool>(parent);
    _parent = std::move(parent);
}

void LifetimeScope::Build() {
    if (_container)
        throw InvalidOperationError("The scope " + Name() + " is built already.");
    std::shared_ptr<class Container> parent;
    if (_hasParent) {
        if (!_parent)
            throw InvalidOperationError("The parent scope of " + Name() + " has been destroyed.");
        if (!_parent->_container)
            throw InvalidOperationError("The parent scope " + _parent->Name() + " of " + Name() +
                                        " is not built.");
        parent = _parent->_container;
    }
    ContainerBuilder builder;
    // Shares ownership with the component while pointing at its LifetimeScope part, the type being
    // registered.
    builder.RegisterInstance(std::shared_ptr<LifetimeScope>(shared_from_this(), this));
    Configure(builder);
    // The container is kept before its entry points run, so that they can reach it through the scope.
    _container.reset(new class Container(std::move(builder), std::move(parent)));
    _container->Start();
}

IObjectResolver& LifetimeScope::Container() const {
    if (!_container)
        throw InvalidOperationError("The scope " + Name() + " is not built.");
    return *_container;
}

void LifetimeScope::OnDestroy() {
    if (_container)
        _container->Dispose();
}

}  // namespace engine::di
