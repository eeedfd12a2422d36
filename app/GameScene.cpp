#include "app/GameScene.h"

#include "app/MainSceneLifetimeScope.h"
#include "engine/object/GameObject.h"

namespace Client {

void AddGameScene(engine::SceneManager& scenes) {
    scenes.AddScene("Main", [](engine::Scene&) {
        engine::GameObject::Create("MainSceneLifetimeScope").AddComponent<MainSceneLifetimeScope>();
    });
}

}  // namespace Client
