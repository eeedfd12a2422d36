/*
 * Synthesises the game's sound effects from numbers alone and packs them as WAV files. GameSounds
 * describes each sound as a list of voices; Render adds the voices up sample by sample from Sine,
 * Noise and Envelope and scales the sum to a peak; EncodeWav turns the result into 16-bit samples
 * behind a header. The output depends only on the voice values, the lengths, the peaks and the
 * seeds, so a change to the arithmetic or to the order of noise draws changes the files.
 */
#include "Synth.h"

#include <algorithm>

namespace Quintavo::Tools::Sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Writes little-endian fields one after the other into a buffer sized beforehand.
class Writer {
  public:
    // Keeps a bare pointer and checks no bounds: the vector must already have room for all that is
    // written and must not be resized meanwhile.
    explicit Writer(std::vector<std::uint8_t>& out) : _at(out.data()) {}

    void U32(std::uint32_t value) {
        // Shifting the value out byte by byte gives little-endian order whatever the machine's own
        // order is.
        for (int i = 0; i < 4; ++i)
            *_at++ = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void U16(std::uint16_t value) {
        *_at++ = static_cast<std::uint8_t>(value);
        *_at++ = static_cast<std::uint8_t>(value >> 8);
    }
    // The array of 5 is four letters and the closing zero, which is not written; a tag of another
    // length does not compile.
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i)
            *_at++ = static_cast<std::uint8_t>(tag[i]);
    }

  private:
    std::uint8_t* _at;
};

double Power(double base, int exponent) {
    double result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

}  // namespace

double Sine(double turns) {
    double x = turns - static_cast<double>(static_cast<long long>(turns));  // fraction, -1..1
    // The cast cuts toward zero, so a negative phase leaves a negative fraction: -0.25 becomes
    // 0.75, the same point of the period.
    if (x < 0)
        x += 1;
    // Fold into a quarter period, then a Taylor series to the 11th power (error below 1e-7).
    double sign = 1;
    // The second half of the period mirrors the first with the sign turned: 0.625 becomes 0.125
    // with sign -1, giving about -0.707.
    if (x >= 0.5) {
        x -= 0.5;
        sign = -1;
    }
    // The second quarter runs back down the first, so 0.4 is read at 0.1. The series then gets at
    // most a quarter turn, where its few terms are enough.
    if (x > 0.25)
        x = 0.5 - x;
    const double a = x * 2 * kPi;
    const double a2 = a * a;
    double term = a;
    double sum = a;
    for (int n = 1; n <= 5; ++n) {
        // Each term comes from the one before: n = 1 divides by 2 * 3 for the cubic term, n = 5 by
        // 10 * 11 for the 11th power.
        term *= -a2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sign * sum;
}

double Envelope(double t, double attack, double length, int sharpness) {
    if (t < 0 || t >= length)
        return 0;
    // With an attack of 0 this branch is not taken, so nothing is divided by zero.
    if (t < attack)
        return t / attack;
    // The share of the fall still to come, from 1 down to 0. With attack 0.1, length 0.5 and t =
    // 0.3 it is 0.5, and sharpness 3 makes that 0.125.
    const double left = 1 - (t - attack) / (length - attack);
    return Power(left, sharpness);
}

double Noise::Next() {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on; a signed type would
    // overflow.
    _state = _state * 1664525u + 1013904223u;
    // The upper 24 bits, divided by 2^23, lie from 0 to just under 2; taking 1 away gives -1 to
    // just under 1.
    return static_cast<double>(_state >> 8) / static_cast<double>(1u << 23) - 1;
}

Samples Render(const std::vector<Voice>& voices, double length, double peak, std::uint32_t seed) {
    Samples out(static_cast<std::size_t>(length * kSampleRate), 0.0);
    // One generator serves all voices in turn, so reordering or lengthening a voice changes the
    // noise of those after it.
    Noise noise(seed);
    for (const Voice& voice : voices) {
        double phase = 0;
        const auto first = static_cast<std::size_t>(voice.start * kSampleRate);
        const auto count = static_cast<std::size_t>(voice.length * kSampleRate);
        // A voice that runs past the end of the sound is cut off there.
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double progress = t / voice.length;
            const double frequency = voice.from + (voice.to - voice.from) * progress;
            // The phase is summed step by step because the frequency glides; multiplying the
            // current frequency by the time would bend the pitch too far.
            phase += frequency / kSampleRate;
            const double tone = Sine(phase) + voice.second * Sine(2 * phase) + voice.third * Sine(3 * phase);
            // Noise replaces tone rather than adding to it: at 0.25 three quarters of the tone
            // remain, at 1 none, and the glide is then inaudible. A number is drawn even when the
            // share is 0.
            const double mixed = tone * (1 - voice.noise) + noise.Next() * voice.noise;
            out[first + i] += voice.gain * mixed * Envelope(t, voice.attack, voice.length, voice.sharpness);
        }
    }
    double loudest = 0;
    for (double sample : out)
        loudest = std::max(loudest, sample < 0 ? -sample : sample);
    // A silent sound has no loudest sample to divide by and stays silent. Because of this scaling,
    // a voice's gain only sets its balance against the other voices.
    if (loudest > 0)
        for (double& sample : out)
            sample *= peak / loudest;
    return out;
}

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    // The header below takes exactly 44 bytes and each sample 2; a field added there must be
    // counted here.
    std::vector<std::uint8_t> out(44 + dataSize);
    Writer put(out);
    put.Tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 of the 44 header bytes.
    put.U32(36 + dataSize);
    put.Tag("WAVE");
    put.Tag("fmt ");
    put.U32(16);
    put.U16(1);  // PCM
    put.U16(1);  // mono
    put.U32(kSampleRate);
    // Bytes per second, then bytes per sample and bits per sample; the three must agree with the
    // rate and the 16-bit mono format.
    put.U32(kSampleRate * 2);
    put.U16(2);
    put.U16(16);
    put.Tag("data");
    put.U32(dataSize);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0) * 32767;
        // The cast cuts toward zero, so half a step is added away from zero first to round: 0.6
        // gives 19660.2 and is stored as 19660. The largest values are 32767 and -32767.
        const auto value = static_cast<std::int16_t>(clamped < 0 ? clamped - 0.5 : clamped + 0.5);
        put.U16(static_cast<std::uint16_t>(value));
    }
    return out;
}

std::vector<SoundFile> GameSounds() {
    // Notes, in Hz.
    constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0,
                     A6 = 1760.0;
    auto sound = [](std::string id, std::vector<Voice> voices, double length, double peak,
                    std::uint32_t seed) {
        return SoundFile{std::move(id), EncodeWav(Render(voices, length, peak, seed))};
    };
    // A steady pitch with a quick attack and light overtones, shared by the melodic sounds so that
    // they sound like one instrument.
    auto note = [](double start, double length, double frequency, double gain) {
        return Voice{start, length, frequency, frequency, gain, 0.004, 3, 0.3, 0.1, 0};
    };
    std::vector<SoundFile> sounds;
    // A dry tick and two soft knocks for buttons.
    sounds.push_back(sound("click", {{0, 0.03, 2600, 2200, 0.6, 0.001, 4, 0, 0, 0.25}}, 0.035, 0.6, 11));
    sounds.push_back(sound("tap", {{0, 0.06, 1250, 850, 0.7, 0.002, 3, 0.2, 0, 0.05}}, 0.065, 0.6, 12));
    sounds.push_back(sound("tap2", {{0, 0.07, 900, 640, 0.7, 0.002, 3, 0.25, 0, 0.05}}, 0.075, 0.6, 13));
    // A rising two-note chime for a right word, a falling buzz for a wrong one.
    sounds.push_back(sound("correct", {note(0, 0.18, C6, 0.6), note(0.09, 0.3, E6, 0.6)}, 0.4, 0.7, 14));
    // The second voice runs slightly above the first, and the two beating against each other make
    // the buzz.
    sounds.push_back(sound("incorrect",
                           {{0, 0.28, 240, 150, 0.6, 0.01, 2, 0.5, 0.35, 0.05},
                            {0.02, 0.26, 243, 152, 0.4, 0.01, 2, 0.5, 0.35, 0}},
                           0.3, 0.6, 15));
    // A sparkling sweep up for a hint, two bright coin notes for a bought one.
    sounds.push_back(sound("hint",
                           {{0, 0.28, 600, 1900, 0.6, 0.02, 2, 0.2, 0.1, 0},
                            {0.05, 0.25, 2400, 3200, 0.15, 0.005, 4, 0, 0, 0.6}},
                           0.32, 0.65, 16));
    sounds.push_back(sound("shopHint", {note(0, 0.1, E6, 0.6), note(0.07, 0.26, A6, 0.6)}, 0.34, 0.65, 17));
    // Arpeggios: a goal reached, a level done, a round finished.
    sounds.push_back(sound("goal", {note(0, 0.2, C5, 0.5), note(0.1, 0.2, E5, 0.5), note(0.2, 0.3, G5, 0.5)},
                           0.5, 0.7, 18));
    sounds.push_back(sound(
        "level",
        {note(0, 0.2, C5, 0.5), note(0.1, 0.2, E5, 0.5), note(0.2, 0.2, G5, 0.5), note(0.3, 0.4, C6, 0.55)},
        0.7, 0.7, 19));
    sounds.push_back(sound("finish",
                           {{0, 0.8, C5, C5, 0.4, 0.15, 2, 0.3, 0.1, 0},
                            {0, 0.8, E5, E5, 0.35, 0.2, 2, 0.3, 0.1, 0},
                            {0, 0.8, G5, G5, 0.3, 0.25, 2, 0.3, 0.1, 0}},
                           0.85, 0.7, 20));
    // A fanfare with a shimmer of noise for the win.
    sounds.push_back(sound("win",
                           {note(0, 0.18, G5, 0.5),
                            note(0.12, 0.18, C6, 0.5),
                            note(0.24, 0.18, E6, 0.5),
                            note(0.36, 0.7, G6, 0.55),
                            note(0.36, 0.7, C6, 0.35),
                            {0.36, 0.8, 5000, 7000, 0.12, 0.05, 3, 0, 0, 1.0}},
                           1.2, 0.75, 21));
    return sounds;
}

}  // namespace Quintavo::Tools::Sounds
