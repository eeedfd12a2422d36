/*
 * Validates its arguments, then has OpenSSL fill the key and the IV in one call.
 */
#include "engine/crypto/KeyDerivation.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/CryptoError.h"
#include "engine/errors/Errors.h"

namespace engine {

AesKeyAndIv DeriveKeyAndIv(std::span<const std::uint8_t> passphrase, std::span<const std::uint8_t> salt,
                           int iterations) {
    // EVP_BytesToKey reads exactly eight salt bytes when given any.
    if (!salt.empty() && salt.size() != 8)
        throw ArgumentError("The key-derivation salt must be 8 bytes");
    if (iterations < 1)
        throw ArgumentError("Key derivation needs at least one iteration");
    // OpenSSL takes the length as an int, so a longer phrase would not survive the cast.
    if (passphrase.size() > INT_MAX)
        throw ArgumentError("Pass phrase too long");
    AesKeyAndIv result{};
    const int length =
        EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt.empty() ? nullptr : salt.data(), passphrase.data(),
                       static_cast<int>(passphrase.size()), iterations, result.key.data(), result.iv.data());
    // The call returns the key length, 32 for this cipher, and 0 on failure.
    if (length != static_cast<int>(result.key.size()))
        ThrowCryptoError("EVP_BytesToKey");
    return result;
}

}  // namespace engine
