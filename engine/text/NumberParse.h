#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// What a number text may hold besides digits, in the invariant culture ("." point, "," group separator).
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowDecimalPoint = 0x20,
    AllowThousands = 0x40,  // group separators between integer digits, after the first one
    AllowExponent = 0x80,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Number = Integer | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// No value when the text is not a number in the styles, or (integers) does not fit or has a fraction other
// than zero. Floating-point values too large for the type read as infinity.
std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
std::optional<double> ParseDouble(std::string_view text,
                                  NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
std::optional<float> ParseFloat(std::string_view text,
                                NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

}  // namespace engine
