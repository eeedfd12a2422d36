#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Client::Scripts::React::Extensions {

// The previous edition's text forms of scalar values: strings wrapped in an extra pair of double quotes,
// flags and optional numbers as the words true, false and null.

struct StringExtensions {
    // The text without one surrounding pair of double quotes. Absent, empty, a single double quote, or text
    // that does not both start and end with one is returned unchanged; text wrapped twice keeps its inner
    // pair.
    static std::optional<std::string> Unwrap(const std::optional<std::string>& text);
    // The text between two double quotes; absent counts as empty.
    static std::string ToReactString(const std::optional<std::string>& text);
};

struct BoolExtensions {
    static std::string ToReactString(bool value);
    // "null" when absent.
    static std::string ToReactString(std::optional<bool> value);
};

struct IntExtensions {
    // The decimal digits, a leading minus when negative; "null" when absent.
    static std::string ToReactString(std::optional<std::int32_t> value);
};

}  // namespace Client::Scripts::React::Extensions
