#pragma once

#include <cstdint>
#include <string_view>

// The binary archive's layout, shared by the writer and the reader (docs/architecture.md describes it).
namespace engine::io::archive_format {

constexpr std::string_view kMagic = "QVBA";
constexpr std::uint8_t kVersion = 1;

enum class Tag : std::uint8_t {
    False = 0x01,
    True = 0x02,
    Int = 0x03,      // zigzag-encoded LEB128 varint of a 64-bit signed integer
    Float32 = 0x04,  // 4 bytes, the IEEE-754 bit pattern, little-endian
    Float64 = 0x05,  // 8 bytes, likewise
    String = 0x06,   // varint byte count, then UTF-8 bytes
    Bytes = 0x07,    // varint byte count, then the bytes
    List = 0x08,     // varint item count, then the items as tagged values
    Object = 0x09,   // varint name length, the type name, the fields as tagged values, then End
    End = 0x0A,
};

}  // namespace engine::io::archive_format
