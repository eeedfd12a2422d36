#pragma once

#include "engine/object/Object.h"

namespace Orvanta::Core::Audio {

// The game's sound: the persistent audio root and, with the sound system, its music and sound-effect
// managers.
class AudioManager {
  public:
    // Called once at start-up: makes the audio root "Audio Manager", kept across scene loads.
    void Initialize();

  private:
    engine::Ref<engine::GameObject> _audioRoot;
};

}  // namespace Orvanta::Core::Audio
