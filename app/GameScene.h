#pragma once

#include "engine/object/Scene.h"

namespace Client {

// Registers the game scene "Main" (the second scene, build index 1), which the start-up loads beside the
// first: the scene's MainSceneLifetimeScope and its scene holder.
void AddGameScene(engine::SceneManager& scenes);

// Adds the scene-wide holder of the event system to the scene being built. The first holder of a run is kept
// for the whole run (touches reach the language window of a first launch already); a later scene's removes
// itself.
void AddSceneHolder();

}  // namespace Client
