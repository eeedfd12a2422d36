/*
 * Works out a clip's length by walking the chunks of a WAV file held in memory, without decoding a
 * sample. WavLengthSeconds throws on bad input; LoadWavClip turns that into a warning and a null
 * clip. The clip it makes gets only a name and a length from here.
 */
#include "ui/audio/WavClip.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Core::Audio {

namespace {

// Reads little-endian whatever the host's byte order: 44 AC 00 00 in hex gives 44100. The caller
// must make sure that four bytes exist at the position.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::string ClipName(std::string_view resourcePath) {
    constexpr std::string_view kSounds = "sounds/";
    // Only a leading folder is removed; other paths are kept whole.
    if (resourcePath.starts_with(kSounds))
        resourcePath.remove_prefix(kSounds.size());
    return std::string(resourcePath);
}

float WavLengthSeconds(std::span<const std::uint8_t> bytes) {
    // The 12 bytes are the RIFF tag, a size that is not checked here, and the WAVE tag.
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
        throw WavFormatError("not a RIFF WAVE file");
    std::optional<std::uint32_t> byteRate;
    std::size_t at = 12;
    // A chunk starts with a 4-byte tag and a 4-byte size; fewer than 8 bytes left over end the
    // walk.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, while
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body)
            throw WavFormatError("a chunk runs past the end of the file");
        if (HasTag(bytes, at, "fmt ")) {
            // Together with the check above, this keeps the reads of the format code and the byte
            // rate inside the chunk.
            if (size < 16)
                throw WavFormatError("the format chunk is too short");
            if (ReadU16(bytes, body) != 1)
                throw WavFormatError("the samples are not PCM");
            byteRate = ReadU32(bytes, body + 8);
            if (*byteRate == 0)
                throw WavFormatError("the byte rate is 0");
        } else if (HasTag(bytes, at, "data")) {
            if (!byteRate)
                throw WavFormatError("the data chunk comes before the format chunk");
            // The first data chunk decides: 88200 bytes at 44100 bytes per second give 2 s.
            return static_cast<float>(static_cast<double>(size) / *byteRate);
        }
        // A 5-byte chunk takes up 6, so the next header is 14 bytes after this one. A missing last
        // pad byte only puts the position past the end, which stops the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    throw WavFormatError("no data chunk");
}

engine::AudioClipPtr LoadWavClip(const std::string& resourcePath) {
    auto file = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!file) {
        engine::Log::Warning("Sound file '" + resourcePath + "' not found.");
        return nullptr;
    }
    try {
        return std::make_shared<engine::AudioClip>(ClipName(resourcePath), WavLengthSeconds(file->Bytes()));
    } catch (const WavFormatError& error) {
        engine::Log::Warning("Sound file '" + resourcePath + "' cannot be read: " + error.what());
        return nullptr;
    }
}

}  // namespace Orvanta::Core::Audio
