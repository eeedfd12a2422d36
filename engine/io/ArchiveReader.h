#pragma once

#include "engine/io/ArchiveFormat.h"
#include "engine/io/ArchiveType.h"
#include "engine/io/Bytes.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

// Reads one archive from a stream: checks the header on construction, then reads values in the order they
// were written. Every read checks the stored kind (and an object's type name) and throws ArchiveError on a
// mismatch or on content that ends early. It reads no further than the values asked for, so whatever
// follows the archive in the stream is left alone.
class ArchiveReader {
  public:
    explicit ArchiveReader(std::istream& in);

    void Read(bool& value);
    void Read(std::int32_t& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& text);
    void Read(Bytes& bytes);

    template <Archivable T>
    void Read(T& object) {
        ExpectObject(ArchiveType<T>::Name);
        ArchiveType<T>::Read(*this, object);
        Expect(archive_format::Tag::End, "the end of an object");
    }

    template <class T>
    void Read(std::vector<T>& items) {
        Expect(archive_format::Tag::List, "a list");
        std::uint64_t count = ReadVarint();
        items.clear();
        // Items are read one by one rather than reserved, so a damaged count fails at the end of the
        // content instead of allocating for it.
        for (std::uint64_t i = 0; i < count; ++i) {
            T item{};
            Read(item);
            items.push_back(std::move(item));
        }
    }

  private:
    std::uint8_t ReadByte();
    void ReadExactly(void* data, std::size_t size);
    std::uint64_t ReadVarint();
    std::string ReadSized();
    archive_format::Tag ReadTag();
    void Expect(archive_format::Tag tag, std::string_view what);
    void ExpectObject(std::string_view name);

    std::istream& _in;
};

}  // namespace engine::io
