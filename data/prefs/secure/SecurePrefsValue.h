#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/prefs/ComplexPrefsValue.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

// The entry's own scrambling key, kept in plain form under "pr_key_" + storeKey: the stored one, or else a
// fresh random number in [0, 2^31 − 1) written there (without flushing the store).
std::int32_t LoadOrCreatePrivateKey(std::string_view storeKey);

// A ComplexPrefsValue whose stored entry is scrambled with a key of its own (see SecurePrefsInt). This is
// obfuscation that keeps the number out of plain sight in the preferences file, not security: the key is
// stored right beside the entry.
template <class T>
class SecurePrefsValue : public DataManager::ComplexPrefsValue<T> {
  public:
    // key is the store key of the scrambled entry.
    explicit SecurePrefsValue(std::string key, T defaultValue = T{})
        : DataManager::ComplexPrefsValue<T>(std::move(key), std::move(defaultValue)),
          _privateKey(LoadOrCreatePrivateKey(this->Key)) {}

  protected:
    std::int32_t PrivateKey() const { return _privateKey; }

  private:
    std::int32_t _privateKey;
};

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
