#include "data/prefs/secure/SecurePrefsValue.h"

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

std::int32_t LoadOrCreatePrivateKey(std::string_view storeKey) {
    const std::string keyEntry = "pr_key_" + std::string(storeKey);
    if (engine::PlayerPrefs::HasKey(keyEntry))
        return engine::PlayerPrefs::GetInt(keyEntry);
    const std::int32_t key = engine::Random::Range(0, std::numeric_limits<std::int32_t>::max());
    engine::PlayerPrefs::SetInt(keyEntry, key);
    return key;
}

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
