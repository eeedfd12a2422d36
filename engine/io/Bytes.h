#pragma once

#include <cstdint>
#include <vector>

namespace engine::io {

// A byte array: file content, a downloaded body, a serialized message.
using Bytes = std::vector<std::uint8_t>;

}  // namespace engine::io
