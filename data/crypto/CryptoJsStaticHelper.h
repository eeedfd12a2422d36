#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/KeyDerivation.h"

namespace Orvanta::Core::DataManager {

// The cross-promotion module's entry to the content decryption; the module passes its own pass phrase.
// Behaves exactly as the AESHelper operations of the same names.
class CryptoJsStaticHelper {
  public:
    static std::string DecryptAes(std::string_view encryptedString, std::string_view passphrase);
    static engine::AesKeyAndIv DeriveKeyAndIv(std::span<const std::uint8_t> passphrase,
                                              std::span<const std::uint8_t> salt, int iterations);
};

}  // namespace Orvanta::Core::DataManager
