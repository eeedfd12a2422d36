#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour with one byte per channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    // Each channel clamped to 0..1, scaled to 255 and rounded to the nearest byte, a half to the even one.
    static Color32 FromColor(Color color) {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
