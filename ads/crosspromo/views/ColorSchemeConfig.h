/*
 * Groups the colours that the creative views copy into their widgets when they are initialized, so
 * that one reference from Of selects a whole look.
 */
#pragma once

#include "ads/crosspromo/views/ColorScheme.h"
#include "engine/math/Color.h"

namespace Orvanta::CrossPromo {

// The colours of one scheme of the creative views.
struct ColorSchemeConfig {
    // Light and Dark list their values in this order; swapping two fields compiles without
    // complaint and swaps their colours.
    engine::Color VideoBackgroundColor;
    engine::Color PopupBackgroundColor;
    engine::Color ProgressbarBackgroundColor;
    engine::Color ProgressbarForegroundColor;
    engine::Color TimerColor;
    engine::Color EndCardBackgroundColor;
    engine::Color EndCardBottomPartBackgroundColor;
    engine::Color CloseButtonBackgroundColor;
    engine::Color CloseButtonCrossColor;
    engine::Color PopupTitleColor;
    engine::Color PopupTextColor;
    engine::Color PopupSecondButtonTextColor;
    engine::Color EndCardTitleColor;
    engine::Color EndCardTextColor;
    engine::Color EndCardGrayStarColor;
    engine::Color EndCardFreeTextColor;

    // This game's two schemes.
    static const ColorSchemeConfig& Light();
    static const ColorSchemeConfig& Dark();
    // Falls back to the light palette for a value other than Dark.
    static const ColorSchemeConfig& Of(ColorScheme scheme) {
        return scheme == ColorScheme::Dark ? Dark() : Light();
    }
};

}  // namespace Orvanta::CrossPromo
