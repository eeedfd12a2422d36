#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number formatting in the invariant culture ("." decimal point, "," groups of three, "-" sign), which is the
// culture the whole program runs in. Formats:
// - standard: "" or "G" (shortest text that reads back, scientific beyond 15 digits or below 0.0001, 7 digits
//   for float), "D<n>" (integers: at least n digits), "F<n>" (n decimals, default 2), "N<n>" (as F, grouped);
// - custom: '0' (a digit always shown), '#' (a digit shown when significant), '.', ',' between digit places
//   (grouping) or just before the point or the end (each divides by 1000), literal text before and after the
//   digits, in quotes or after a backslash when it would be read as a format character ("0.#K", "#,0").
// Rounding is half away from zero on the value's decimal digits (15 significant ones for double, 7 for float
// in custom formats). A format outside these throws ArgumentError.
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});

namespace detail {
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format);
}

template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format = {}) {
    const bool negative = value < 0;
    const auto magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    return detail::FormatInteger(negative, magnitude, format);
}

}  // namespace engine
