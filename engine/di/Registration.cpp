/*
 * Holds what a container knows of one registration. Bindings and parameters are filled in first,
 * then Keep stores the instance and Current gives it back. Components are watched through a weak
 * handle, other instances are owned.
 */
#include "engine/di/Registration.h"

#include <algorithm>

namespace engine::di::detail {

namespace {

void* Same(void* pointer) {
    return pointer;
}

}  // namespace

Registration::Registration(std::string name, std::type_index type, Source source, Factory create,
                           Upcast asObject, bool isComponent)
    : _name(std::move(name)),
      _type(type),
      _source(source),
      _create(std::move(create)),
      _asObject(asObject),
      _isComponent(isComponent) {}

// Binding a type twice keeps the first entry, so the instance is not listed twice under it.
void Registration::Bind(std::type_index type, Upcast upcast) {
    bool bound =
        std::any_of(_bindings.begin(), _bindings.end(), [&](const auto& b) { return b.first == type; });
    if (!bound)
        _bindings.emplace_back(type, upcast);
}

// Explicit bindings replace the default: RootStage bound with As<IStage> is not bound to
// RootStage.
void Registration::BindSelfIfUnbound() {
    if (_bindings.empty())
        _bindings.emplace_back(_type, &Same);
}

std::shared_ptr<void> Registration::Parameter(std::type_index type) const {
    auto found = _parameters.find(type);
    return found == _parameters.end() ? nullptr : found->second;
}

void Registration::Keep(std::shared_ptr<void> instance) {
    // An empty weak handle looks like an expired one; this flag tells "not made yet" from "gone".
    _kept = true;
    if (_isComponent)
        _component = instance;
    else
        _instance = std::move(instance);
}

std::shared_ptr<void> Registration::Current() const {
    if (!_isComponent)
        return _instance;
    if (!_kept)
        return nullptr;
    std::shared_ptr<void> component = _component.lock();
    // A destroyed component may still be held by someone, so a successful lock is not enough.
    if (!component || static_cast<const Object*>(_asObject(component.get()))->IsDestroyed())
        throw MissingReferenceError("The " + _name + " of the container has been destroyed.");
    return component;
}

}  // namespace engine::di::detail
