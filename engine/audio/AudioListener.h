#pragma once

#include "engine/object/Component.h"

namespace engine {

// Where the scene is heard from. The game keeps one on a persistent object and switches it through its
// enabled flag; it holds nothing else, as voices are not placed in space.
class AudioListener : public Component {};

}  // namespace engine
