#include "data/prefs/secure/SecurePrefsInt.h"

#include "data/prefs/secure/BitHelper.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

SecurePrefsInt::SecurePrefsInt(const std::string& name, std::int32_t defaultValue)
    : SecurePrefsValue("s_" + name, engine::PlayerPrefs::GetInt(name, defaultValue)) {}

void SecurePrefsInt::Save() {
    engine::PlayerPrefs::SetInt(Key, BitHelper::ShuffleBits(Xor(GetValue()), PrivateKey()));
}

std::int32_t SecurePrefsInt::Load(const std::int32_t& defaultValue) {
    if (!engine::PlayerPrefs::HasKey(Key))
        return defaultValue;
    return Xor(BitHelper::UnshuffleBits(engine::PlayerPrefs::GetInt(Key), PrivateKey()));
}

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
