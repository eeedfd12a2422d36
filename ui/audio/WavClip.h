#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Orvanta::Core::Audio {

// A file that is no PCM WAV file the sound system can read.
class WavFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The length in seconds of a PCM WAV file: its sample data over its byte rate. Throws WavFormatError for
// anything else.
float WavLengthSeconds(std::span<const std::uint8_t> bytes);

// The name of the clip of a resource path: the path below the sounds folder ("sounds/tap" is "tap"), which is
// where the audio backend finds the file to play.
std::string ClipName(std::string_view resourcePath);

// The clip of the WAV file at a path of the packaged resources (no extension); nothing, with a warning, when
// there is no such file or it cannot be read.
engine::AudioClipPtr LoadWavClip(const std::string& resourcePath);

}  // namespace Orvanta::Core::Audio
