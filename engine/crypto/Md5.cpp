/*
 * Computes an MD5 digest in one OpenSSL call, throwing on failure, and can spell it as 32
 * lowercase hex digits.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace engine {

Md5Digest Md5(std::span<const std::uint8_t> data) {
    Md5Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        ThrowCryptoError("MD5");
    }
    return digest;
}

std::string Md5Hex(std::span<const std::uint8_t> data) {
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : Md5(data)) {
        // The high half goes first, so 0x5e becomes "5e".
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0xF]);
    }
    return hex;
}

}  // namespace engine
