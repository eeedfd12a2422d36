#pragma once

#include "engine/io/ArchiveFormat.h"
#include "engine/io/ArchiveType.h"
#include "engine/io/Bytes.h"

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace engine::io {

// Writes one archive to a stream: the header on construction, then values as the caller gives them.
// Use WriteArchive (BinaryArchive.h) for the usual case of one root object.
class ArchiveWriter {
  public:
    explicit ArchiveWriter(std::ostream& out);

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void Write(const Bytes& bytes);

    template <Archivable T>
    void Write(const T& object) {
        BeginObject(ArchiveType<T>::Name);
        ArchiveType<T>::Write(*this, object);
        WriteTag(archive_format::Tag::End);
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        WriteTag(archive_format::Tag::List);
        WriteVarint(items.size());
        for (const auto& item : items) {
            Write(static_cast<const T&>(item));
        }
    }

    // Flushes the stream; throws ArchiveError when anything could not be written.
    void Finish();

  private:
    void WriteTag(archive_format::Tag tag);
    void WriteVarint(std::uint64_t value);
    void WriteSized(archive_format::Tag tag, const void* data, std::size_t size);
    void BeginObject(std::string_view name);

    std::ostream& _out;
};

}  // namespace engine::io
