/*
 * Turns hexadecimal text into bytes, two digits at a time, as a vector or a fixed-size array.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Bytes written as hexadecimal digits, for test vectors.
inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        // The text "0aff" gives 0x0a, then 0xff; a pair that starts with no hexadecimal digit
        // makes std::stoi throw.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The text may hold at most N bytes; after a shorter one the rest of the array stays zero.
template <std::size_t N>
std::array<std::uint8_t, N> ArrayFromHex(std::string_view hex) {
    std::array<std::uint8_t, N> result{};
    const Bytes bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), result.begin());
    return result;
}

}  // namespace engine
