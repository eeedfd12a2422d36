#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

// Registers the first scene of the program, "Start": the staged loader with the splash inside its own object
// (so the splash outlives the scene loads of the start-up) and the packaged root scope template, and the
// event system that turns touches into UI events for the whole run.
void AddStartScene(engine::SceneManager& scenes);

// The "EventSystem" object, kept across scene loads.
engine::GameObject& CreateKeptEventSystem();
