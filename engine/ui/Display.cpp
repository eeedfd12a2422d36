/*
 * Keeps one display size per App, starting at the default, and refits the root canvases whenever a
 * new size is set.
 */
#include "engine/ui/Display.h"

#include <string>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

struct DisplayState {
    Vector2 size = Display::kDefaultSize;
};

}  // namespace

Vector2 Display::Size() {
    return App::Current().Local<DisplayState>().size;
}

void Display::SetSize(Vector2 pixels) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(pixels.x > 0 && pixels.y > 0))
        throw ArgumentError("A display size must be positive: " + std::to_string(pixels.x) + " x " +
                            std::to_string(pixels.y));
    App::Current().Local<DisplayState>().size = pixels;
    UiSystem::Current().FitRootCanvases();
}

}  // namespace engine::ui
