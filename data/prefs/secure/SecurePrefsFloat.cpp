#include "data/prefs/secure/SecurePrefsFloat.h"

#include <bit>
#include <cstdint>

#include "data/prefs/secure/BitHelper.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

SecurePrefsFloat::SecurePrefsFloat(const std::string& name, float defaultValue)
    : SecurePrefsValue("s_" + name, engine::PlayerPrefs::GetFloat(name, defaultValue)) {}

float SecurePrefsFloat::Xor(float value) const {
    return std::bit_cast<float>(std::bit_cast<std::int32_t>(value) ^ PrivateKey());
}

// The patterns are worked on as integers, so that no scrambled pattern passes through float arithmetic.
void SecurePrefsFloat::Save() {
    const std::int32_t pattern = std::bit_cast<std::int32_t>(GetValue()) ^ PrivateKey();
    engine::PlayerPrefs::SetFloat(Key, std::bit_cast<float>(BitHelper::ShuffleBits(pattern, PrivateKey())));
    engine::PlayerPrefs::Save();
}

float SecurePrefsFloat::Load(const float& defaultValue) {
    if (!engine::PlayerPrefs::HasKey(Key))
        return defaultValue;
    const auto stored = std::bit_cast<std::int32_t>(engine::PlayerPrefs::GetFloat(Key));
    return std::bit_cast<float>(BitHelper::UnshuffleBits(stored, PrivateKey()) ^ PrivateKey());
}

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
