#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine {

using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

// AES with a 256-bit key in CBC mode with PKCS#7 padding (OpenSSL EVP). Decrypting with the wrong key or
// damaged data throws CryptoError, which the padding check detects; it never returns the wrong plain text for
// a bad padding. Stateless; callable from any thread.
Bytes EncryptAes256Cbc(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv);
Bytes DecryptAes256Cbc(std::span<const std::uint8_t> cipher, const AesKey& key, const AesIv& iv);

}  // namespace engine
