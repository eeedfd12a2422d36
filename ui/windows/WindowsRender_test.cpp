#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Orvanta::UI {
namespace {

class PlainScreen : public BaseWindow {};
class PlainPopup : public BaseWindow {};

struct Pixel {
    Uint8 r, g, b, a;
};

Pixel PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Pixel pixel;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface.format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    return pixel;
}

engine::ui::Image& Fill(engine::Transform& parent, const char* name, engine::Vector2 size, engine::Color color) {
    engine::ui::RectTransform& rect = engine::ui::CreateUiObject(name, &parent);
    const bool covers = size.x == 0;
    rect.SetLayout(covers ? engine::Vector2{0, 0} : engine::Vector2{0.5f, 0.5f},
                   covers ? engine::Vector2{1, 1} : engine::Vector2{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

class WindowsRenderTest : public testing::WindowsFixture {};

TEST_F(WindowsRenderTest, APopUpsShadowDimsTheScreenBelowIt) {
    engine::ui::Display::SetSize({540, 960});
    auto target = engine::render::RenderTarget::Offscreen(540, 960);
    engine::render::UiRenderer renderer(*target);

    auto screen = AddWindow<PlainScreen>("PlainScreen", WindowLayersEnum::Fullscreen);
    Fill(screen->GetTransform(), "Background", {0, 0}, engine::Color::FromBytes(240, 240, 240));
    auto popup = AddWindow<PlainPopup>("PlainPopup", WindowLayersEnum::Popup);
    Fill(popup->GetTransform(), "Panel", {600, 400}, engine::Color::FromBytes(40, 120, 220));

    manager->Open<PlainScreen>();
    manager->Open<PlainPopup>();
    Steps(31);  // the shadow's fade of 0.5 s
    renderer.DrawFrame();
    const std::string path = ::testing::TempDir() + "popup_over_fullscreen.png";
    target->SavePng(path);
    RecordProperty("screenshot", path);

    engine::render::SurfacePtr pixels = target->ReadPixels();
    const Pixel corner = PixelAt(*pixels, 10, 10);  // the screen under the shadow: 240 x (1 - 0.8)
    EXPECT_NEAR(corner.r, 48, 3);
    EXPECT_NEAR(corner.g, 48, 3);
    const Pixel centre = PixelAt(*pixels, 270, 480);  // the pop-up above the shadow
    EXPECT_EQ(centre.r, 40);
    EXPECT_EQ(centre.g, 120);
    EXPECT_EQ(centre.b, 220);
}

}  // namespace
}  // namespace Orvanta::UI
