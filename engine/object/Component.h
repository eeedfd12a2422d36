#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {

class GameObject;
class Transform;
class App;

// A behaviour attached to a game object. The engine calls, on the main thread:
// - Awake once, when the component first wakes: when it is added to an object that is active in the
// hierarchy,
//   or when its object first becomes active;
// - OnEnable each time it becomes enabled and active in the hierarchy, OnDisable when that ends;
// - Start once, at the start of the first frame after it was first enabled, before its first Update;
// - Update and LateUpdate once per frame while enabled and active;
// - OnDestroy when it is destroyed (only if it had woken);
// - OnApplicationPause and OnApplicationFocus when the application is paused, resumed, or gains or loses
// focus. Components of templates (objects outside every scene) get no calls until a copy is instantiated.
// Copying a component (when a template is instantiated) copies its fields; handles into the template are
// re-pointed at the copy. Subclasses must be copyable to be instantiated from templates.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The kinds the engine's per-frame passes look for. An object keeps the union of its components' roles,
    // so a pass skips the objects without them instead of casting every component.
    enum Role : std::uint8_t {
        kGraphicRole = 1,
        kTextRole = 2,
        kCanvasRole = 4,
        kCanvasGroupRole = 8,
        kRectMaskRole = 16,
        kLayoutGroupRole = 32,
        kRectTransformRole = 64
    };
    std::uint8_t Roles() const { return _roles; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Cancelled when this component is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

    // Starts a routine on this component; its first step runs inside the call. Routines stop when the
    // component is destroyed or its object is deactivated. Starting on an inactive object logs an error.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopCoroutine(const Routine& routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

  protected:
    explicit Component(std::uint8_t roles) : _roles(roles) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnTransformParentChanged() {}

  private:
    friend class GameObject;
    friend class Transform;
    friend class App;
    friend void Destroy(Object&, float);
    friend GameObject& CloneInto(const GameObject&, Transform*, class Scene*);

    // Lifecycle steps run by the engine.
    void Wake();
    void Enable();
    void Disable();
    void RunStart();
    void DestroyNow();
    // Tells the object's transform that this component was switched on or off.
    void TellTransform();

    GameObject* _gameObject = nullptr;
    std::uint8_t _roles = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroying = false;
    int _behaviourIndex = -1;  // slot in the App's list of enabled components
    std::unique_ptr<CancellationTokenSource> _destroySource;
    RoutineRunner _routines;
};

}  // namespace engine

// The templates above are defined with GameObject.
#include "engine/object/GameObject.h"
