/*
 * Measures the screen at the first request and answers later ones from values kept in the current
 * app's local state. The size and insets are taken together, while the density is read and kept
 * separately.
 */
#include "ui/screen/Screen.h"

#include <algorithm>
#include <optional>

#include "core/tools/StatusBarWrapper.h"
#include "engine/loop/App.h"
#include "sdks/mediation/MaxSdkUtils.h"

namespace Orvanta::UI {
namespace {

struct Measures {
    float width = 0;
    float height = 0;
    float topOffset = 0;
    float bottomOffset = 0;
};

// An empty optional means not read yet, so a genuine 0 is kept and not read again.
struct ScreenState {
    std::optional<Measures> measures;
    std::optional<float> density;
};

ScreenState& State() {
    return engine::App::Current().Local<ScreenState>();
}

const Measures& Measured() {
    auto& measures = State().measures;
    if (!measures) {
        // Has to come before BarHeight is asked for below.
        Core::Tools::StatusBarWrapper::Initialize();
        const engine::ScreenInfo& screen = engine::App::Current().GetPlatform().screen;
        Measures taken;
        taken.height = static_cast<float>(screen.height);
        taken.width = static_cast<float>(screen.width);
        // The safe area counts from the bottom: on a 2400-pixel screen, one starting at 12 and
        // 2358 high leaves 30 above it.
        const float belowTop = taken.height - (screen.safeArea.y + screen.safeArea.height);
        // The bar and the cut-out overlap, so the larger counts, not their sum; 0 guards against a
        // safe area reaching past the screen.
        taken.topOffset =
            std::max({0.0f, static_cast<float>(Core::Tools::StatusBarWrapper::BarHeight()), belowTop});
        taken.bottomOffset = std::max(screen.safeArea.y, 0.0f);
        measures = taken;
    }
    return *measures;
}

}  // namespace

float Screen::ScreenWidth() {
    return Measured().width;
}

float Screen::ScreenHeight() {
    return Measured().height;
}

float Screen::TopOffset() {
    return Measured().topOffset;
}

float Screen::BottomOffset() {
    return Measured().bottomOffset;
}

float Screen::Density() {
    auto& density = State().density;
    if (!density)
        density = engine::App::Current().GetPlatform().screen.density;
    return *density;
}

bool Screen::IsTablet() {
    return sdks::mediation::MaxSdkUtils::IsTablet();
}

bool Screen::IsIphoneX() {
    return false;
}

float Screen::ExtraTopPixels() {
    constexpr int topSafeAreaPixels = 0;
    return topSafeAreaPixels / Density();
}

int Screen::GetHeightBackForSattusBarAndroid() {
    return 0;
}

}  // namespace Orvanta::UI
