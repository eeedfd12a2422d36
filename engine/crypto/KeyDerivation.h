#pragma once

#include <cstdint>
#include <span>

#include "engine/crypto/Aes256Cbc.h"

namespace engine {

struct AesKeyAndIv {
    AesKey key;
    AesIv iv;
};

// OpenSSL's EVP_BytesToKey over MD5 for AES-256-CBC, as its "enc" tool derives a key and IV from a pass
// phrase: D1 = MD5^n(pass ‖ salt), Di = MD5^n(Di−1 ‖ pass ‖ salt), key = the first 32 bytes, IV the next 16.
// The salt is empty or 8 bytes (ArgumentError otherwise); `iterations` is n, at least 1.
AesKeyAndIv DeriveKeyAndIv(std::span<const std::uint8_t> passphrase, std::span<const std::uint8_t> salt,
                           int iterations = 1);

}  // namespace engine
