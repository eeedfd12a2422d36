#pragma once

namespace Orvanta::Core::Audio {

// The game's sound: the persistent audio root with its listener and, with the sound system, the music and
// sound-effect managers.
class AudioManager {
  public:
    // Called once at start-up: makes the audio root "Audio Manager" with the listener, kept across scene
    // loads.
    void Initialize();
};

}  // namespace Orvanta::Core::Audio
