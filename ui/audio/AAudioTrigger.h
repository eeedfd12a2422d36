#pragma once

#include <memory>
#include <string>

#include "engine/di/IObjectResolver.h"
#include "engine/object/Component.h"

namespace Orvanta::Core::Audio {

class AudioManager;

// A component that plays its sound id as an effect when its user-interface event happens. It exists only on
// scene objects: the container injects the audio manager into it and never makes one.
class AAudioTrigger : public engine::Component, public engine::di::IInjectable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<AudioManager> audioManager) { _audioManager = std::move(audioManager); }

    const std::string& AudioKey() const { return _audioKey; }
    void SetAudioKey(std::string audioKey) { _audioKey = std::move(audioKey); }

    // Plays the id, allowing several at once, unless it is empty or the manager has no effects yet.
    void Trigger();

  private:
    std::string _audioKey;
    std::shared_ptr<AudioManager> _audioManager;
};

}  // namespace Orvanta::Core::Audio
