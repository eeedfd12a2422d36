/*
 * Tests the host once through a window and once off screen. The window test pushes mouse events
 * through SDL and resizes the window, then compares the button's clicks and the canvas layout with
 * what the target reports. The off-screen test reads the surface before and after a screenshot, to
 * show that rasterising waits until the pixels are wanted and gives what a direct drawing gives.
 */
#include "engine/render/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/render/testing/WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::render {
namespace {

using DesktopHostWindowTest = testing::WindowFixture;

TEST_F(DesktopHostWindowTest, AClickThroughSdlRunsTheButtonAndAResizeLaysTheCanvasOut) {
    Frames(2);
    EXPECT_EQ(ui::Display::Size(), host->Target().PixelSize());
    // A button over the top half of the canvas.
    ui::RectTransform& rect = CreateUiObject("Button", &canvasRect);
    // Anchors count y from the bottom, so 0.5 to 1 is the upper half, while the mouse positions
    // below count from the top.
    rect.SetLayout({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.GetGameObject().AddComponent<ui::Image>();
    int clicks = 0;
    rect.GetGameObject().AddComponent<ui::Button>().OnClick().Add([&] { ++clicks; });
    Frames(1);

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 150, 100);  // points from the top left: inside the top half
    Frames(1);
    PushMouseButton(SDL_MOUSEBUTTONUP, 150, 100);
    Frames(3);
    EXPECT_EQ(clicks, 1);

    SDL_SetWindowSize(host->Target().Window(), 400, 300);
    // The new size may arrive late, so frames run until it shows, for 50 tries of at least 10 ms
    // each. The height is compared in pixels: 300 points at a density of 2 are 600.
    for (int i = 0; i < 50 && host->Target().PixelSize().y != 300 * host->Target().PixelDensity(); ++i) {
        SDL_Delay(10);
        Frames(1);
    }
    Frames(2);
    Vector2 pixels = host->Target().PixelSize();
    EXPECT_EQ(ui::Display::Size(), pixels);
    EXPECT_EQ(canvasRect.GetRect().height, pixels.y) << "the canvas follows the window";
    EXPECT_EQ(rect.GetRect().height, pixels.y / 2) << "and its children are laid out again";
}

using DesktopHostOffscreenTest = ui::testing::UiFixture;

// The pitch must match too, as the comparison runs over whole rows, padding included.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    return a.w == b.w && a.h == b.h && a.pitch == b.pitch &&
           std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

// Expects four bytes a pixel, stored in the order red, green, blue, alpha.
Color32 PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* pixel = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(DesktopHostOffscreenTest, FramesNobodyLooksAtAreNotRasterisedAndAScreenshotShowsTheLastFrame) {
    DesktopHost host(*app, false, Vector2(120, 80));
    host.Renderer().SetClearColor({0, 0, 1, 1});
    // Red covers x from 0 to 60 of the 120 pixels, so x = 10 samples the image and x = 100 the
    // blue clear colour.
    CreateImage("Left", canvasRect, {0, 0, 60, 80}).SetColor({1, 0, 0, 1});

    host.Run(3);
    EXPECT_FALSE(host.PictureCurrent());
    SurfacePtr untouched = host.Target().ReadPixels();
    EXPECT_EQ(PixelAt(*untouched, 10, 10), Color32(0, 0, 0, 0)) << "the surface was never drawn on";

    // A screenshot taken after a frame, as a script takes it, rasterises that frame.
    const std::string path = ::testing::TempDir() + "/offscreen-frame.png";
    host.Run(1, [&] { host.SaveScreenshot(path); });
    EXPECT_TRUE(host.PictureCurrent());
    SurfacePtr shot = host.Target().ReadPixels();
    EXPECT_EQ(PixelAt(*shot, 10, 10), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(*shot, 100, 10), Color32(0, 0, 255, 255));
    SurfacePtr written(IMG_Load(path.c_str()));
    ASSERT_TRUE(written) << IMG_GetError();
    // The loader picks the surface format from the file, so it is converted to four-byte RGBA
    // before the bytes are compared.
    SurfacePtr saved(SDL_ConvertSurfaceFormat(written.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_TRUE(SamePixels(*shot, *saved)) << "the file holds the frame's pixels";

    // Draw rasterises anew without stepping the App, so the UI is still that of the screenshot.
    host.Draw();
    SurfacePtr drawn = host.Target().ReadPixels();
    EXPECT_TRUE(SamePixels(*shot, *drawn)) << "the screenshot is the frame as drawing it shows it";
    std::remove(path.c_str());
}

}  // namespace
}  // namespace engine::render
