#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine {

// The engine's one byte-array type.
using io::Bytes;

// The bytes of a text (for UTF-8 texts, its UTF-8 encoding) and back.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
