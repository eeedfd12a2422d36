#pragma once

#include <string>

#include "data/prefs/secure/SecurePrefsValue.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

// A protected float named N: its 32-bit pattern XOR the key, shuffled with the key, stored as the float of
// that pattern under "s_" + N (the store keeps every pattern exactly, NaNs included); the key under
// "pr_key_s_" + N. An older plain float under N, when present, is the default. Unlike SecurePrefsInt, every
// Set flushes the store. Obfuscation, not security.
class SecurePrefsFloat final : public SecurePrefsValue<float> {
  public:
    explicit SecurePrefsFloat(const std::string& name, float defaultValue = 0.0f);

    // The float whose pattern is value's pattern XOR the key.
    float Xor(float value) const;

  protected:
    void Save() override;
    float Load(const float& defaultValue) override;
};

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
