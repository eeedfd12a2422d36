/*
 * Decodes the tagged binary format from a stream, front to back and without seeking. Each typed
 * Read takes a tag byte first, checks it, and then takes the payload through the few helpers that
 * touch the stream. Failures surface as ArchiveError, and bytes already taken are not put back, so
 * a reader that has thrown cannot go on from the same place.
 */
#include "engine/io/ArchiveReader.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine::io {

using archive_format::Tag;

namespace {

// The most that ReadSized allocates ahead of the bytes it has really received.
constexpr std::size_t kChunk = 64 * 1024;

const char* KindName(Tag tag) {
    switch (tag) {
        case Tag::False:
        case Tag::True:
            return "a bool";
        case Tag::Int:
            return "an integer";
        case Tag::Float32:
            return "a float";
        case Tag::Float64:
            return "a double";
        case Tag::String:
            return "a string";
        case Tag::Bytes:
            return "bytes";
        case Tag::List:
            return "a list";
        case Tag::Object:
            return "an object";
        case Tag::End:
            return "the end of an object";
    }
    return "an unknown value";
}

// Builds the number by shifting, so the host's byte order does not matter: 00 00 80 3F gives
// 0x3F800000, the float 1. The cast before the shift is needed for 64-bit values, whose upper
// bytes move past bit 31.
template <class Unsigned>
Unsigned FromLittleEndian(const unsigned char* bytes) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= static_cast<Unsigned>(bytes[i]) << (8 * i);
    }
    return value;
}

}  // namespace

// Takes five bytes, the four of the magic and the version. Fewer than four count as no archive; a
// stream that stops right after the magic is reported as ending early.
ArchiveReader::ArchiveReader(std::istream& in) : _in(in) {
    char magic[archive_format::kMagic.size()];
    if (!_in.read(magic, sizeof magic) || std::string_view(magic, sizeof magic) != archive_format::kMagic) {
        throw ArchiveError("the content is not a binary archive");
    }
    std::uint8_t version = ReadByte();
    if (version != archive_format::kVersion) {
        throw ArchiveError("binary archive version " + std::to_string(version) + " is not supported");
    }
}

// The tag itself is the value; no payload follows.
void ArchiveReader::Read(bool& value) {
    Tag tag = ReadTag();
    if (tag != Tag::True && tag != Tag::False) {
        throw ArchiveError(std::string("expected a bool, found ") + KindName(tag));
    }
    value = tag == Tag::True;
}

// Both integer widths share one tag, so a value written as 64 bits can be read here as long as it
// fits.
void ArchiveReader::Read(std::int32_t& value) {
    std::int64_t wide;
    Read(wide);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        throw ArchiveError("the integer " + std::to_string(wide) + " does not fit in 32 bits");
    }
    value = static_cast<std::int32_t>(wide);
}

void ArchiveReader::Read(std::int64_t& value) {
    Expect(Tag::Int, "an integer");
    std::uint64_t zigzag = ReadVarint();
    // Undoes the zigzag: the lowest bit is the sign and becomes a mask of all zeros or all ones. 3
    // gives 1 ^ ~0 = -2, and 4 gives 2.
    value = static_cast<std::int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

void ArchiveReader::Read(float& value) {
    Expect(Tag::Float32, "a float");
    unsigned char bytes[4];
    ReadExactly(bytes, sizeof bytes);
    value = std::bit_cast<float>(FromLittleEndian<std::uint32_t>(bytes));
}

void ArchiveReader::Read(double& value) {
    Expect(Tag::Float64, "a double");
    unsigned char bytes[8];
    ReadExactly(bytes, sizeof bytes);
    value = std::bit_cast<double>(FromLittleEndian<std::uint64_t>(bytes));
}

void ArchiveReader::Read(std::string& text) {
    Expect(Tag::String, "a string");
    text = ReadSized();
}

void ArchiveReader::Read(Bytes& bytes) {
    Expect(Tag::Bytes, "bytes");
    std::string raw = ReadSized();
    bytes.assign(raw.begin(), raw.end());
}

std::uint8_t ArchiveReader::ReadByte() {
    // Kept in the wider int_type until after the check, so that a 0xFF byte is not mistaken for
    // the end of the stream.
    std::istream::int_type ch = _in.get();
    if (ch == std::istream::traits_type::eof()) {
        throw ArchiveError("the archive ends early");
    }
    return static_cast<std::uint8_t>(ch);
}

void ArchiveReader::ReadExactly(void* data, std::size_t size) {
    if (!_in.read(static_cast<char*>(data), static_cast<std::streamsize>(size))) {
        throw ArchiveError("the archive ends early");
    }
}

// Seven bits per byte, lowest first, with the top bit set while more follow: AC 02 is 44 + (2 <<
// 7) = 300.
std::uint64_t ArchiveReader::ReadVarint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        std::uint8_t byte = ReadByte();
        // Nine bytes have filled 63 bits, so the tenth may add only one more and must be the last.
        if (shift == 63 && byte > 1) {
            break;
        }
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    throw ArchiveError("a length or integer in the archive is malformed");
}

std::string ArchiveReader::ReadSized() {
    std::uint64_t size = ReadVarint();
    std::string content;
    // Grows chunk by chunk, so a damaged size fails at the end of the content instead of allocating for it.
    while (content.size() < size) {
        std::size_t old = content.size();
        // The minimum is taken in 64 bits, before the cast. A size of 70000 is read as 65536 and
        // then 4464 bytes.
        std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size - old));
        content.resize(old + step);
        ReadExactly(content.data() + old, step);
    }
    return content;
}

Tag ArchiveReader::ReadTag() {
    std::uint8_t byte = ReadByte();
    // Relies on the tag values running without gaps from False to End; a tag added outside that
    // range would be refused here.
    if (byte < static_cast<std::uint8_t>(Tag::False) || byte > static_cast<std::uint8_t>(Tag::End)) {
        throw ArchiveError("the archive holds an unknown value tag " + std::to_string(byte));
    }
    return static_cast<Tag>(byte);
}

void ArchiveReader::Expect(Tag tag, std::string_view what) {
    Tag found = ReadTag();
    if (found != tag) {
        throw ArchiveError("expected " + std::string(what) + ", found " + KindName(found));
    }
}

// Takes the object's opening only. The fields and the closing End are left to the Read template
// that calls this.
void ArchiveReader::ExpectObject(std::string_view name) {
    Expect(Tag::Object, "an object");
    std::string stored = ReadSized();
    if (stored != name) {
        throw ArchiveError("the archive holds a \"" + stored + "\" where a \"" + std::string(name) +
                           "\" was expected");
    }
}

}  // namespace engine::io
