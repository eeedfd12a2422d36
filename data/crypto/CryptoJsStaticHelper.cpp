/*
 * Forwards both operations unchanged to AESHelper, so the format, the derivation and the error
 * behaviour are kept in one place and a change there reaches the callers of this class too.
 */
#include "data/crypto/CryptoJsStaticHelper.h"

#include "data/crypto/AESHelper.h"

namespace Orvanta::Core::DataManager {

std::string CryptoJsStaticHelper::DecryptAes(std::string_view encryptedString, std::string_view passphrase) {
    return AESHelper::DecryptAes(encryptedString, passphrase);
}

engine::AesKeyAndIv CryptoJsStaticHelper::DeriveKeyAndIv(std::span<const std::uint8_t> passphrase,
                                                         std::span<const std::uint8_t> salt, int iterations) {
    return AESHelper::DeriveKeyAndIv(passphrase, salt, iterations);
}

}  // namespace Orvanta::Core::DataManager
