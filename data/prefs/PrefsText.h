#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace Orvanta::Core::Tools::Extensions {

// The text form of a preference value, in the invariant culture: what a stored list joins and what a
// value's ToString shows. Flags are "True" and "False", enumerations their integer value.
template <class T>
std::string PrefsText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return engine::FormatNumber(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return engine::FormatNumber(value);
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "No text form for this type");
        return std::string(std::string_view(value));
    }
}

}  // namespace Orvanta::Core::Tools::Extensions
