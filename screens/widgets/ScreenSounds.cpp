/*
 * Plays the tap sound of the screens' controls and finds the audio manager to play it on.
 */
#include "screens/widgets/ScreenSounds.h"

#include "ui/audio/AudioKeys.h"

namespace Client::Widgets {

void PlayTap(const std::shared_ptr<Orvanta::Core::Audio::AudioManager>& audioManager) {
    if (audioManager && audioManager->Sfx())
        audioManager->Sfx()->Play(Orvanta::Core::Audio::AudioKeys::tap, 1, 1, true);
}

std::shared_ptr<Orvanta::Core::Audio::AudioManager> ResolveAudioManager(
    engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<Orvanta::Core::Audio::AudioManager>();
    // Taking the last element of an empty list is undefined, so the empty case is answered first.
    return all.empty() ? nullptr : all.back();
}

}  // namespace Client::Widgets
