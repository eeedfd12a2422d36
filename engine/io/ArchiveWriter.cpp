/*
 * Encodes values as a tag byte followed by a payload, the mirror of what ArchiveReader decodes, so
 * the two must change together. The writes here do not look at the stream's state; a failure stays
 * recorded in the stream until Finish checks it. Call Finish after the last value, or a failed
 * write can go unnoticed.
 */
#include "engine/io/ArchiveWriter.h"

#include <bit>

namespace engine::io {

using archive_format::Tag;

namespace {

// Lowest byte first on any host: the float 1, 0x3F800000, goes out as 00 00 80 3F.
template <class Unsigned>
void AppendLittleEndian(std::ostream& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

ArchiveWriter::ArchiveWriter(std::ostream& out) : _out(out) {
    _out.write(archive_format::kMagic.data(), static_cast<std::streamsize>(archive_format::kMagic.size()));
    _out.put(static_cast<char>(archive_format::kVersion));
}

void ArchiveWriter::Write(bool value) {
    WriteTag(value ? Tag::True : Tag::False);
}

void ArchiveWriter::Write(std::int32_t value) {
    Write(static_cast<std::int64_t>(value));
}

void ArchiveWriter::Write(std::int64_t value) {
    WriteTag(Tag::Int);
    auto bits = static_cast<std::uint64_t>(value);
    // Zigzag keeps small negative numbers short: -1 becomes 1, 1 becomes 2 and -2 becomes 3, so
    // -64 to 63 fit in one byte.
    WriteVarint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ArchiveWriter::Write(float value) {
    WriteTag(Tag::Float32);
    AppendLittleEndian(_out, std::bit_cast<std::uint32_t>(value));
}

void ArchiveWriter::Write(double value) {
    WriteTag(Tag::Float64);
    AppendLittleEndian(_out, std::bit_cast<std::uint64_t>(value));
}

void ArchiveWriter::Write(std::string_view text) {
    WriteSized(Tag::String, text.data(), text.size());
}

void ArchiveWriter::Write(const Bytes& bytes) {
    WriteSized(Tag::Bytes, bytes.data(), bytes.size());
}

void ArchiveWriter::Finish() {
    // Flushing comes before the check because buffered bytes may fail only when they are pushed
    // out.
    _out.flush();
    if (!_out) {
        throw ArchiveError("the archive could not be written");
    }
}

void ArchiveWriter::WriteTag(Tag tag) {
    _out.put(static_cast<char>(tag));
}

// 300 goes out as AC 02. Zero skips the loop and still takes one byte.
void ArchiveWriter::WriteVarint(std::uint64_t value) {
    while (value >= 0x80) {
        _out.put(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    _out.put(static_cast<char>(value));
}

void ArchiveWriter::WriteSized(Tag tag, const void* data, std::size_t size) {
    WriteTag(tag);
    WriteVarint(size);
    _out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Stores no field count or length; the End tag from the Write template closes the object.
void ArchiveWriter::BeginObject(std::string_view name) {
    WriteTag(Tag::Object);
    WriteVarint(name.size());
    _out.write(name.data(), static_cast<std::streamsize>(name.size()));
}

}  // namespace engine::io
