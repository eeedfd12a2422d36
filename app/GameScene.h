#pragma once

#include "engine/object/Scene.h"

namespace Client {

// Registers the game scene "Main" (the second scene, build index 1), which the start-up loads beside the
// first: its one object holds the scene's MainSceneLifetimeScope.
void AddGameScene(engine::SceneManager& scenes);

}  // namespace Client
