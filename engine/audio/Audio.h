#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The current App's audio backend, a SilentAudioBackend unless another is installed. The App updates it once
// per frame, before the components' Update, with the frame's real time.
class Audio {
  public:
    static IAudioBackend& Backend();
    // Install before sources play: voices already playing stay with the old backend.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
    // A new voice id for a source.
    static int NewVoice();
};

}  // namespace engine
