#pragma once

#include <memory>
#include <string>

#include "engine/di/IObjectResolver.h"
#include "ui/audio/AudioManager.h"

namespace Client::Widgets {

// The sound effects the screens play: every control tap plays "tap" (full volume, normal pitch, overlapping
// plays allowed). Nothing plays without an audio manager or before it has started.
void PlayTap(const std::shared_ptr<Orvanta::Core::Audio::AudioManager>& audioManager);
// The last audio manager the resolver knows, or none.
std::shared_ptr<Orvanta::Core::Audio::AudioManager> ResolveAudioManager(
    engine::di::IObjectResolver& resolver);

}  // namespace Client::Widgets
