#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Orvanta::Ads {

// An RGBA colour in the ad layer's own form, components 0 to 1 as the engine's.
struct OrvantaAdsColor {
    float R = 0, G = 0, B = 0, A = 0;

    OrvantaAdsColor() = default;
    OrvantaAdsColor(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    explicit OrvantaAdsColor(engine::Color color) : R(color.r), G(color.g), B(color.b), A(color.a) {}

    engine::Color ToEngineColor() const { return {R, G, B, A}; }
    // "RGBA(r, g, b, a)".
    std::string ToString() const;
    bool operator==(const OrvantaAdsColor&) const = default;
};

struct CustomColorEngineExtensions {
    static OrvantaAdsColor ToOrvantaAdsColor(engine::Color color) { return OrvantaAdsColor(color); }
};

}  // namespace Orvanta::Ads
