#pragma once

#include <cstdint>

#include "data/prefs/PrefsValue.h"

namespace Orvanta::Core::Tools::Extensions {

// An integer preference with counter operations. Each one sets through Set, so it raises OnUpdate and
// flushes the store.
class PrefsInt : public TypedPrefsValue<std::int32_t> {
  public:
    using TypedPrefsValue::TypedPrefsValue;

    void Add(std::int32_t delta);
    void Multiply(std::int32_t mult);
    // The product in 32-bit floating point, truncated toward zero (5 × 0.5 gives 2, −5 × 0.5 gives −2).
    void Multiply(float mult);
    PrefsInt& operator++();
    operator std::int32_t() { return Value(); }
};

}  // namespace Orvanta::Core::Tools::Extensions
