#pragma once

namespace engine {

// The screen in pixels. The safe area is the part clear of status bar and cut-outs, with its origin at the
// bottom left; density is pixels per density-independent pixel (1 at 160 dpi).
struct ScreenInfo {
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float density = 2.625f;

    float Dpi() const { return density * 160; }
    // A tablet's shorter side is at least 600 density-independent pixels.
    bool IsTablet() const;
};

}  // namespace engine
