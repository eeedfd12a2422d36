#pragma once

#include <cstdint>

#include "data/prefs/ComplexPrefsValue.h"

namespace Orvanta::Core::DataManager {

// An integer preference with a visible value and counter operations, each a Set of the new real value.
class ComplexPrefsInt : public TypedComplexPrefsValue<std::int32_t> {
  public:
    using TypedComplexPrefsValue::TypedComplexPrefsValue;

    void Add(std::int32_t delta, bool changeVisible = true);
    void Multiply(std::int32_t mult, bool changeVisible = true);
    // The product in 32-bit floating point, truncated toward zero.
    void Multiply(float mult, bool changeVisible = true);
    ComplexPrefsInt& operator++();
    ComplexPrefsInt& operator--();
    operator std::int32_t() { return GetValue(); }
};

}  // namespace Orvanta::Core::DataManager
