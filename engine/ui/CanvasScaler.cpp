/*
 * Computes a scale factor from the display size and passes it to the root canvas on the same
 * object, which refits itself.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 display) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor;
    float widthRatio = display.x / _referenceResolution.x;
    float heightRatio = display.y / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(widthRatio);
    float logHeight = std::log2(heightRatio);
    // Blending logarithms treats doubling and halving as equal and opposite: ratios of 2 and 0.5
    // with a match of 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace)
        return;
    float factor = ComputeScaleFactor(Display::Size());
    // SetScaleFactor throws on a factor that is not positive, and NaN fails this test too.
    // Skipping an equal factor avoids a needless refit.
    if (factor > 0 && factor != canvas->ScaleFactor())
        canvas->SetScaleFactor(factor);
}

}  // namespace engine::ui
