#pragma once

#include <cstdint>
#include <string>

#include "data/prefs/secure/SecurePrefsValue.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

// A protected integer named N: stored under "s_" + N as ShuffleBits(value XOR key, key), its key under
// "pr_key_s_" + N. An older plain integer under N, when present, is the default; it is never written or
// deleted. A Set writes the entry without flushing the store. Obfuscation, not security.
class SecurePrefsInt final : public SecurePrefsValue<std::int32_t> {
  public:
    explicit SecurePrefsInt(const std::string& name, std::int32_t defaultValue = 0);

    std::int32_t Xor(std::int32_t value) const { return value ^ PrivateKey(); }

  protected:
    void Save() override;
    std::int32_t Load(const std::int32_t& defaultValue) override;
};

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
