#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Standard Base64 (RFC 4648 alphabet) with "=" padding, on one line.
std::string Base64Encode(std::span<const std::uint8_t> data);

// Strict decoding: spaces, tabs and line breaks anywhere are skipped (OpenSSL breaks its output every 64
// characters); anything else outside the alphabet, a length that is not a multiple of four once they are
// gone, or padding other than one or two "=" at the very end gives no value.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
