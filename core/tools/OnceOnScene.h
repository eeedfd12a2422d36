#pragma once

#include "engine/object/Camera.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/EventSystem.h"

namespace Orvanta::Core::Tools {

// The scene-wide holder of the camera, the event system and the in-app debug console. The first one to wake in an App
// becomes Instance and its object is kept across scene loads; a later one, such as the copy in the next
// scene, destroys its own object. Either way the debug console's object it refers to is deactivated and
// destroyed. Main thread only.
class OnceOnScene : public engine::Component {
  public:
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    void SetEventSystem(engine::ui::EventSystem* eventSystem) { _eventSystem = eventSystem; }
    void SetDebugConsole(engine::GameObject* debugConsole) { _debugConsole = debugConsole; }

    // The current App's holder; null while there is none (or it was destroyed).
    static OnceOnScene* Instance();
    // The fields of Instance; null without one.
    static engine::Camera* Camera();
    static engine::ui::EventSystem* EventSystem();
    static engine::GameObject* DebugConsole();

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ui::EventSystem> _eventSystem;
    engine::Ref<engine::GameObject> _debugConsole;
};

}  // namespace Orvanta::Core::Tools
