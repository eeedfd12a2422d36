#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/object/Object.h"

namespace Orvanta::Core::Audio {

// The audio listener of the audio root, switched through its enabled flag.
class Listener {
  public:
    explicit Listener(engine::AudioListener& listener) : _listener(listener) {}

    bool Enabled() const { return _listener && _listener->Enabled(); }
    void SetEnabled(bool enabled) {
        if (_listener)
            _listener->SetEnabled(enabled);
    }

  private:
    engine::Ref<engine::AudioListener> _listener;
};

}  // namespace Orvanta::Core::Audio
