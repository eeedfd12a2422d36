/*
 * Init compares the screen's proportions with the reference and stores the outcome; the other
 * methods only read it, so it has to run before they can return anything but the unscaled size.
 */
#include "gametools/ElementSizeHelper.h"

#include "engine/loop/App.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {
namespace {

struct SizeState {
    float scaleIndex = 1;
    bool needToChangeSize = false;
};

// Kept per App, so a new App starts again at factor 1.
SizeState& State() {
    return engine::App::Current().Local<SizeState>();
}

}  // namespace

void ElementSizeHelper::Init() {
    const float width = Orvanta::UI::Screen::ScreenWidth();
    const float height = Orvanta::UI::Screen::ScreenHeight();
    SizeState& state = State();
    if (width <= 0 || height <= 0) {  // no screen measured: keep the reference layout
        state = {};
        return;
    }
    const float ratio = height / width;
    // The difference is signed, so taller screens never qualify. For 1080 x 1920 the ratio is
    // 1.778, 0.388 below the reference, and the factor becomes 1.218.
    state.needToChangeSize = REFERENCE_RATIO - ratio >= THRESHOLD;
    state.scaleIndex = REFERENCE_RATIO / ratio;
}

float ElementSizeHelper::ScaleFactor() {
    if (Orvanta::UI::Screen::IsTablet())
        return 1;
    const SizeState& state = State();
    return state.needToChangeSize ? state.scaleIndex : 1;
}

float ElementSizeHelper::GetNewWidth(float width) {
    return ScaleFactor() * width;
}

void ElementSizeHelper::ScaleOffsets(engine::ui::RectTransform& rect, float factor) {
    rect.SetOffsetMin(rect.OffsetMin() * factor);
    rect.SetOffsetMax(rect.OffsetMax() * factor);
}

}  // namespace Client::Windows
