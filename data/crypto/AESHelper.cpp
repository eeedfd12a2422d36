#include "data/crypto/AESHelper.h"

#include <mutex>
#include <optional>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/text/Utf.h"

namespace Orvanta::Core::DataManager {
namespace {

constexpr std::string_view SaltedHeader = "Salted__";
constexpr std::size_t SaltSize = 8;
constexpr std::size_t CipherStart = SaltedHeader.size() + SaltSize;

// The installed configuration, shared by every thread.
struct ConfigSlot {
    std::mutex mutex;
    ContentCryptoConfig config;
};

ConfigSlot& Slot() {
    static ConfigSlot slot;
    return slot;
}

std::string ThemePassphrase() {
    std::lock_guard lock(Slot().mutex);
    return Slot().config.ThemePassphrase;
}

}  // namespace

std::string AESHelper::EncryptAes(std::string_view plainText, std::string_view passphrase) {
    const engine::Bytes salt = engine::RandomBytes(SaltSize);
    const engine::AesKeyAndIv derived = DeriveKeyAndIv(engine::AsBytes(passphrase), salt, 1);
    const engine::Bytes cipher =
        engine::EncryptAes256Cbc(engine::AsBytes(plainText), derived.key, derived.iv);
    engine::Bytes data(SaltedHeader.begin(), SaltedHeader.end());
    data.insert(data.end(), salt.begin(), salt.end());
    data.insert(data.end(), cipher.begin(), cipher.end());
    return engine::Base64Encode(data);
}

std::string AESHelper::DecryptAes(std::string_view encryptedString, std::string_view passphrase) {
    const std::optional<engine::Bytes> data = engine::Base64Decode(encryptedString);
    if (!data)
        return {};
    if (data->size() < CipherStart)
        throw engine::CryptoError("Decrypting content: " + std::to_string(data->size()) +
                                  " bytes are too short for a salted cipher text (at least 16 expected)");
    const std::span<const std::uint8_t> bytes(*data);
    const engine::AesKeyAndIv derived =
        DeriveKeyAndIv(engine::AsBytes(passphrase), bytes.subspan(SaltedHeader.size(), SaltSize), 1);
    const engine::Bytes plain = engine::DecryptAes256Cbc(bytes.subspan(CipherStart), derived.key, derived.iv);
    // A round trip through UTF-16 turns malformed sequences into U+FFFD, so the result is valid UTF-8.
    return engine::ToUtf8(engine::ToUtf16(engine::WithoutByteOrderMark(engine::AsText(plain))));
}

engine::AesKeyAndIv AESHelper::DeriveKeyAndIv(std::span<const std::uint8_t> passphrase,
                                              std::span<const std::uint8_t> salt, int iterations) {
    return engine::DeriveKeyAndIv(passphrase, salt, iterations);
}

std::string AESHelper::DecryptTheme(std::string_view cryptedTheme) {
    return DecryptAes(cryptedTheme, ThemePassphrase());
}

std::string AESHelper::EncryptTheme(std::string_view plainTheme) {
    return EncryptAes(plainTheme, ThemePassphrase());
}

void AESHelper::Configure(ContentCryptoConfig config) {
    std::lock_guard lock(Slot().mutex);
    Slot().config = std::move(config);
}

ContentCryptoConfig AESHelper::Config() {
    std::lock_guard lock(Slot().mutex);
    return Slot().config;
}

}  // namespace Orvanta::Core::DataManager
