#pragma once

#include "engine/object/Scene.h"

// Registers the program's scenes: the first, "Start" (the staged loader with the splash inside its own
// object, so the splash outlives the scene loads of the start-up, the packaged root scope template and the
// event system, kept for the run), then the game scene that the start-up loads beside it.
void AddStartScene(engine::SceneManager& scenes);
