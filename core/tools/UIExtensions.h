#pragma once

#include "engine/ui/Graphic.h"

namespace Orvanta::Core::Tools::Extensions {

// Replaces the graphic's alpha, keeping its red, green and blue.
inline void SetAlpha(engine::ui::Graphic& target, float alpha) {
    target.SetColor(target.GetColor().WithAlpha(alpha));
}

}  // namespace Orvanta::Core::Tools::Extensions
