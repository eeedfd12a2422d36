#include "ui/screen/Screen.h"

#include <optional>

#include "engine/loop/App.h"

namespace Orvanta::UI {
namespace {

struct ScreenState {
    std::optional<float> density;
};

}  // namespace

bool Screen::IsTablet() {
    return engine::App::Current().GetPlatform().screen.IsTablet();
}

float Screen::Density() {
    auto& density = engine::App::Current().Local<ScreenState>().density;
    if (!density)
        density = engine::App::Current().GetPlatform().screen.density;
    return *density;
}

}  // namespace Orvanta::UI
