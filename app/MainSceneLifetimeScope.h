#pragma once

#include "engine/di/LifetimeScope.h"

namespace Client {

// The game scene's scope: it registers nothing of its own; scene objects are made and injected through it
// once the scene has loaded.
class MainSceneLifetimeScope : public engine::di::LifetimeScope {};

}  // namespace Client
