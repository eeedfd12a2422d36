#include "engine/render/DesktopHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/testing/WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"

namespace engine::render {
namespace {

using DesktopHostWindowTest = testing::WindowFixture;

TEST_F(DesktopHostWindowTest, AClickThroughSdlRunsTheButtonAndAResizeLaysTheCanvasOut) {
    Frames(2);
    EXPECT_EQ(ui::Display::Size(), host->Target().PixelSize());
    // A button over the top half of the canvas.
    ui::RectTransform& rect = CreateUiObject("Button", &canvasRect);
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

}  // namespace
}  // namespace engine::render
