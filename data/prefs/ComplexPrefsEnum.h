#pragma once

#include <cstdint>
#include <type_traits>

#include "data/prefs/ComplexPrefsValue.h"

namespace Orvanta::Core::DataManager {

// An enumeration preference, stored as its member's integer value. A stored number that names no member is
// taken back as it is.
template <class TEnum>
requires std::is_enum_v<TEnum>
class ComplexPrefsEnum : public TypedComplexPrefsValue<TEnum> {
  public:
    using TypedComplexPrefsValue<TEnum>::TypedComplexPrefsValue;

    static std::int32_t ConvertToInt(TEnum value) { return static_cast<std::int32_t>(value); }
};

}  // namespace Orvanta::Core::DataManager
