/*
 * Drives a component through waking, enabling, starting and destruction, with a flag per stage
 * that keeps its callback from repeating. The owning GameObject and SetEnabled trigger the steps:
 * Wake goes before Enable, Enable registers with the App and queues the start, and DestroyNow
 * unwinds through Disable. Callbacks may call back into the component, so each flag changes before
 * its callback runs.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {

// A std::exception from a callback ends here as a log entry, so the lifecycle step that made the
// call still finishes; other thrown types pass through.
template <class F>
void Guarded(const Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(callback) + " of " + component.Name());
    }
}

}  // namespace

// The copy starts unattached, not yet woken and without routines or a token source: those members
// keep their defaults, so it goes through its own lifecycle from Awake on.
Component::Component(const Component& other)
    : Object(other), _roles(other._roles), _enabled(other._enabled) {}

Component::~Component() = default;

GameObject& Component::GetGameObject() const {
    if (!_gameObject)
        throw MissingReferenceError("The component is not attached to a game object.");
    return *_gameObject;
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject ? _gameObject->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (_gameObject)
        _gameObject->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->IsLive() || IsDestroyed())
        return;
    if (enabled) {
        Wake();
        Enable();
    } else {
        Disable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->IsLive();
}

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        // A source first asked for after destruction has missed DestroyNow, so it is cancelled
        // here.
        if (IsDestroyed())
            _destroySource->Cancel();
    }
    return _destroySource->Token();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return StartCoroutine({}, std::move(routine));
}

Coroutine Component::StartCoroutine(std::string name, Routine routine) {
    // Only the object must be live: a disabled component can still start routines, so
    // DeactivateTree stops them separately from Disable.
    if (!_gameObject || !_gameObject->IsLive() || IsDestroyed()) {
        Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive.");
        return {};
    }
    App::Current().RegisterRoutineHost(*this);
    return _routines.Start(std::move(routine), std::move(name));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    _routines.Stop(coroutine);
}
void Component::StopCoroutine(const Routine& routine) {
    _routines.Stop(routine);
}
void Component::StopCoroutine(std::string_view name) {
    _routines.Stop(name);
}
void Component::StopAllCoroutines() {
    _routines.StopAll();
}

void Component::Wake() {
    if (_awoken)
        return;
    _awoken = true;
    Guarded(*this, "Awake", [this] { Awake(); });
}

void Component::Enable() {
    if (_enableCalled || IsDestroyed() || _destroying)
        return;
    _enableCalled = true;
    App& app = App::Current();
    app.RegisterBehaviour(*this);
    // Switching off before the first frame leaves _started false, so the next enabling queues the
    // component again; RunStart ignores entries that are off or already started.
    if (!_started)
        app.QueueStart(*this);
    Guarded(*this, "OnEnable", [this] { OnEnable(); });
    TellTransform();
}

void Component::Disable() {
    if (!_enableCalled)
        return;
    _enableCalled = false;
    App::Current().UnregisterBehaviour(*this);
    Guarded(*this, "OnDisable", [this] { OnDisable(); });
    TellTransform();
}

void Component::TellTransform() {
    if (!_gameObject)
        return;
    Transform& transform = _gameObject->GetTransform();
    if (&transform != this)
        transform.OnComponentSwitched(*this);
}

void Component::RunStart() {
    if (_started || !_enableCalled || IsDestroyed())
        return;
    _started = true;
    Guarded(*this, "Start", [this] { Start(); });
}

void Component::DestroyNow() {
    if (IsDestroyed() || _destroying)
        return;
    // Set first so that OnDisable or OnDestroy can neither restart the destruction nor enable the
    // component again. The component is marked destroyed only after OnDestroy, and the token is
    // cancelled last.
    _destroying = true;
    Disable();
    _routines.StopAll();
    if (_awoken)
        Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
    MarkDestroyed();
    if (_destroySource)
        _destroySource->Cancel();
}

}  // namespace engine
