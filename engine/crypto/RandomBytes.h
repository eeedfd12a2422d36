#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine {

// Bytes from OpenSSL's cryptographically strong generator; a generator that cannot deliver throws
// CryptoError. Callable from any thread.
Bytes RandomBytes(std::size_t count);
void FillRandom(std::span<std::uint8_t> target);

}  // namespace engine
