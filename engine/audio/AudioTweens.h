#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// A tween of the source's volume; it targets the source and is linked to it.
Tween Volume(AudioSource& source, float end, float duration);

}  // namespace engine::tween
