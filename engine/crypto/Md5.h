#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 (OpenSSL), for checksums and the classic key derivation; not for security.
Md5Digest Md5(std::span<const std::uint8_t> data);
// The digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::span<const std::uint8_t> data);

}  // namespace engine
