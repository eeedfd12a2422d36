/*
 * Builds the volume tween from a getter and the clamping setter, which reaches a playing voice.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::tween {

Tween Volume(AudioSource& source, float end, float duration) {
    return To(
        source, [](AudioSource& s) { return s.Volume(); }, [](AudioSource& s, float v) { s.SetVolume(v); },
        end, duration);
}

}  // namespace engine::tween
