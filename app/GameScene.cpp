/*
 * Registers the game scene with a callback that fills it as the scene is built, not at
 * registration: one object carries the scope, another carries OnceOnScene together with the event
 * system handed to it.
 */
#include "app/GameScene.h"

#include "app/MainSceneLifetimeScope.h"
#include "core/tools/OnceOnScene.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Client {

void AddGameScene(engine::SceneManager& scenes) {
    scenes.AddScene("Main", [](engine::Scene&) {
        engine::GameObject::Create("MainSceneLifetimeScope").AddComponent<MainSceneLifetimeScope>();
        AddSceneHolder();
    });
}

void AddSceneHolder() {
    engine::GameObject& holder = engine::GameObject::Create("OnceOnScene");
    auto& once = holder.AddComponent<Orvanta::Core::Tools::OnceOnScene>();
    once.SetEventSystem(&holder.AddComponent<engine::ui::EventSystem>());
}

}  // namespace Client
