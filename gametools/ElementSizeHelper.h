#pragma once

#include "engine/ui/RectTransform.h"

namespace Client::Windows {

// The factor by which clue rows, letter cells and the hint button grow on phone screens squatter than the
// reference layout (height / width = 2.1653333). Worked out once per run by Init; 1 until then.
class ElementSizeHelper {
  public:
    static constexpr float REFERENCE_RATIO = 2.1653333f;
    static constexpr float THRESHOLD = 0.25f;

    // Reads the screen's size: the factor is the reference ratio over the screen's, used when the screen is
    // at least the threshold squatter than the reference.
    static void Init();
    // 1 on a tablet; the factor where the screen needs it; else 1.
    static float ScaleFactor();
    static float GetNewWidth(float width);
    // Multiplies both components of the rectangle's lower and upper offsets.
    static void ScaleOffsets(engine::ui::RectTransform& rect, float factor);
};

}  // namespace Client::Windows
