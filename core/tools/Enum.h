#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/random/Random.h"

namespace Orvanta::Core::Tools::Extensions {

// The declared values of an enumeration, which C++ cannot list by itself. An enumeration that Enum<T> is used
// with specialises this beside its declaration, listing every declared name (a value declared under two
// names is listed twice):
//
//     template <> struct EnumValues<WindowType> {
//         static constexpr std::array Values{WindowType::Main, WindowType::Settings};
//     };
template <class T>
struct EnumValues;

// Facts about an enumeration's declared values, taken in ascending order of their underlying value read as an
// unsigned number, so a negative value of a signed enumeration comes after every non-negative one.
template <class T>
class Enum {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    static_assert(EnumValues<T>::Values.size() > 0, "The enumeration declares no value");

  public:
    // A value at a position drawn from the engine's global random source.
    static T GetRandom() { return Sorted[engine::Random::Range(0, GetCount())]; }
    static std::int32_t GetMax() { return static_cast<std::int32_t>(Sorted.back()); }
    static std::int32_t GetMin() { return static_cast<std::int32_t>(Sorted.front()); }
    static std::int32_t GetCount() { return static_cast<std::int32_t>(Sorted.size()); }

  private:
    // Equal values are the same value, so the sort needs no stability.
    static constexpr auto Sorted = [] {
        auto values = EnumValues<T>::Values;
        std::ranges::sort(values, {}, [](T value) {
            return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
        });
        return values;
    }();
};

}  // namespace Orvanta::Core::Tools::Extensions
