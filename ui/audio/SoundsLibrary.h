#pragma once

namespace Orvanta::Core::Audio {

// The game's sound clips by name, which the audio manager plays; the clips come with the sound system.
class SoundsLibrary {};

}  // namespace Orvanta::Core::Audio
