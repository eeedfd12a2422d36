/*
 * Builds the two fixed palettes, each on its first use, and hands out references that stay valid
 * afterwards.
 */
#include "ads/crosspromo/views/ColorSchemeConfig.h"

namespace Orvanta::CrossPromo {
namespace {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace

// The values fill the fields by position, so a field added or moved in the struct must move here
// and in Dark too.
const ColorSchemeConfig& ColorSchemeConfig::Light() {
    static const ColorSchemeConfig scheme{
        Hex(0x101826), Hex(0xFFF8EA),        Hex(0xFFFFFF, 0.3f), Hex(0xF2B134), Hex(0xFFFFFF), Hex(0xE1EFFF),
        Hex(0xFFFFFF), Hex(0x000000, 0.45f), Hex(0xFFFFFF),       Hex(0x2E3F55), Hex(0x4A5B70), Hex(0x8093A8),
        Hex(0x2E3F55), Hex(0x4A5B70),        Hex(0xC4CCD6),       Hex(0x2F9E5B)};
    return scheme;
}

const ColorSchemeConfig& ColorSchemeConfig::Dark() {
    static const ColorSchemeConfig scheme{
        Hex(0x05080F), Hex(0x1E2A3B),        Hex(0xFFFFFF, 0.2f), Hex(0xF2B134), Hex(0xE8EEF6), Hex(0x142033),
        Hex(0x1E2A3B), Hex(0xFFFFFF, 0.25f), Hex(0xFFFFFF),       Hex(0xF3F6FA), Hex(0xC9D3DF), Hex(0x8EA0B5),
        Hex(0xF3F6FA), Hex(0xC9D3DF),        Hex(0x56647A),       Hex(0x5CCB8A)};
    return scheme;
}

}  // namespace Orvanta::CrossPromo
