/*
 * Links a scene component to the shared sound effects: the container supplies the manager, and
 * Trigger plays the stored key through it.
 */
#include "ui/audio/AAudioTrigger.h"

#include "ui/audio/AudioManager.h"

namespace Orvanta::Core::Audio {

void AAudioTrigger::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<AudioManager>());
}

void AAudioTrigger::Trigger() {
    if (_audioKey.empty() || !_audioManager || !_audioManager->Sfx())
        return;
    _audioManager->Sfx()->Play(_audioKey, 1, 1, true, nullptr);
}

}  // namespace Orvanta::Core::Audio
