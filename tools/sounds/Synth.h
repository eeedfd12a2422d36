#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quintavo::Tools::Sounds {

// Mono samples in -1..1 at kSampleRate. Everything is plain arithmetic (no library maths), so the same
// source makes the same bytes on every machine.
constexpr int kSampleRate = 22050;
using Samples = std::vector<double>;

// A sine of the phase in turns (1 = a full period).
double Sine(double turns);

// The envelope of a short sound: a straight rise over `attack` seconds, then a fall to 0 at `length` shaped
// by `sharpness` (1 straight, higher falls faster at first).
double Envelope(double t, double attack, double length, int sharpness);

// A small pseudo-random generator, seeded, for noise that repeats.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}
    // In -1..1.
    double Next();

  private:
    std::uint32_t _state;
};

// One voice mixed into a sound: a frequency that glides from `from` to `to` Hz, with overtones, under an
// envelope, starting at `start` seconds.
struct Voice {
    double start = 0;
    double length = 0.1;
    double from = 440;
    double to = 440;
    double gain = 0.5;
    double attack = 0.005;
    int sharpness = 2;
    // The strength of the second and third harmonics.
    double second = 0;
    double third = 0;
    // A noise burst mixed into the voice, 0..1.
    double noise = 0;
};

// The sound of the voices, `length` seconds long, normalised so that its loudest sample is at `peak`.
Samples Render(const std::vector<Voice>& voices, double length, double peak, std::uint32_t seed);

// A 16-bit PCM mono WAV file of the samples.
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

struct SoundFile {
    std::string id;
    std::vector<std::uint8_t> wav;
};

// The game's sounds, one for each standard sound id.
std::vector<SoundFile> GameSounds();

}  // namespace Quintavo::Tools::Sounds
