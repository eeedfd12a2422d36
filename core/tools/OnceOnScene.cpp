#include "core/tools/OnceOnScene.h"

#include "core/tools/PersistentService.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::Core::Tools {
namespace {

struct OnceOnSceneState {
    engine::Ref<OnceOnScene> instance;
};

}  // namespace

OnceOnScene* OnceOnScene::Instance() {
    return ServiceState<OnceOnSceneState>().instance.Get();
}

engine::Camera* OnceOnScene::Camera() {
    OnceOnScene* instance = Instance();
    return instance ? instance->_camera.Get() : nullptr;
}

engine::ui::EventSystem* OnceOnScene::EventSystem() {
    OnceOnScene* instance = Instance();
    return instance ? instance->_eventSystem.Get() : nullptr;
}

engine::GameObject* OnceOnScene::DebugConsole() {
    OnceOnScene* instance = Instance();
    return instance ? instance->_debugConsole.Get() : nullptr;
}

void OnceOnScene::Awake() {
    engine::Ref<OnceOnScene>& instance = ServiceState<OnceOnSceneState>().instance;
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(GetGameObject());
    } else {
        engine::Destroy(GetGameObject());
    }
    if (engine::GameObject* console = _debugConsole.Get()) {
        console->SetActive(false);
        engine::Destroy(*console);
    }
}

}  // namespace Orvanta::Core::Tools
