#pragma once

#include "engine/object/Scene.h"

// Registers the first scene of the program, "Start": the staged loader with the splash inside its own object
// (so the splash outlives the scene loads of the start-up) and the packaged root scope template.
void AddStartScene(engine::SceneManager& scenes);
