/*
 * Encrypts and decrypts through one routine over OpenSSL's EVP cipher interface, which differs
 * only by a direction flag. Run sets up a context, feeds the whole input at once, finishes the
 * padding and trims the output to the bytes written; a failure at any step throws.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/crypto/CryptoError.h"

namespace engine {
namespace {

constexpr std::size_t BlockSize = 16;

// The values are passed straight to EVP_CipherInit_ex as its encrypt flag.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes Run(Direction direction, std::span<const std::uint8_t> input, const AesKey& key, const AesIv& iv) {
    const char* operation =
        direction == Direction::Encrypt ? "AES-256-CBC encryption" : "AES-256-CBC decryption";
    // EVP lengths are int; the margin of one block keeps the padded output length within int too.
    if (input.size() > INT_MAX - BlockSize)
        throw CryptoError(std::string(operation) + " failed: input too long");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                      static_cast<int>(direction)) != 1) {
        ThrowCryptoError(operation);
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes in give 32 out.
    Bytes output(input.size() + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        ThrowCryptoError(operation);
    }
    int last = 0;
    // Writes the padded last block when encrypting; when decrypting, checks and removes the
    // padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        ThrowCryptoError(operation);
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

Bytes EncryptAes256Cbc(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv) {
    return Run(Direction::Encrypt, plain, key, iv);
}

Bytes DecryptAes256Cbc(std::span<const std::uint8_t> cipher, const AesKey& key, const AesIv& iv) {
    return Run(Direction::Decrypt, cipher, key, iv);
}

}  // namespace engine
