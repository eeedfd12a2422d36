// Downloaded encrypted content: Base64 of the salted AES layout. Decryption gives the text, the empty text
// for what is no Base64, or throws CryptoError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/crypto/AESHelper.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::Base64Decode(text);
    try {
        (void)Orvanta::Core::DataManager::AESHelper::DecryptAes(text, "fuzz pass phrase");
    } catch (const engine::CryptoError&) {
    }
    try {
        (void)Orvanta::Core::DataManager::AESHelper::DecryptTheme(text);
    } catch (const engine::CryptoError&) {
    }
    return 0;
}
