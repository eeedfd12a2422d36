#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/crypto/ContentCryptoConfig.h"
#include "engine/crypto/KeyDerivation.h"

namespace Orvanta::Core::DataManager {

// Pass-phrase encryption of texts in the salted format of the openssl enc tool, which reads what this
// writes and the reverse: Base64 of "Salted__", an 8-byte random salt and the AES-256-CBC (PKCS#7) cipher
// text of the text's UTF-8 bytes, key and IV derived from the pass phrase and the salt by EVP_BytesToKey over
// MD5 with one iteration (`openssl enc -aes-256-cbc -md md5 -salt -a`). Stateless apart from the
// configuration; callable from any thread.
class AESHelper {
  public:
    static std::string EncryptAes(std::string_view plainText, std::string_view passphrase);

    // The text, or the empty text when encryptedString is not Base64 (callers tell encrypted from plain
    // content by that). The first 8 bytes are not checked. Throws engine::CryptoError when the decoded data
    // is shorter than 16 bytes or does not decrypt (a wrong pass phrase or damaged data fail the padding
    // check). Malformed UTF-8 in the result becomes U+FFFD; a leading byte-order mark is dropped.
    static std::string DecryptAes(std::string_view encryptedString, std::string_view passphrase);

    // EVP_BytesToKey over MD5: the 32-byte key and 16-byte IV for a pass phrase and an empty or 8-byte salt.
    static engine::AesKeyAndIv DeriveKeyAndIv(std::span<const std::uint8_t> passphrase,
                                              std::span<const std::uint8_t> salt, int iterations);

    // DecryptAes and EncryptAes with the configured theme pass phrase.
    static std::string DecryptTheme(std::string_view cryptedTheme);
    static std::string EncryptTheme(std::string_view plainTheme);

    // Installs the configuration the theme operations use (the defaults until then).
    static void Configure(ContentCryptoConfig config);
    static ContentCryptoConfig Config();
};

}  // namespace Orvanta::Core::DataManager
