#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/testing/Renders.h"
#include "screens/widgets/graphics/GradientImages.h"
#include "screens/widgets/graphics/TMPOutline.h"

namespace Client::Widgets {
namespace {

using Client::testing::Pixel;
using Client::testing::PixelAt;

class GradientRenderTest : public engine::ui::testing::UiFixture {
  protected:
    // A 200 x 200 image whose lower-left corner sits at (x, y) from the screen's lower left.
    template <class T>
    T& Place(float x, float y) {
        return CreateRect("Gradient", canvasRect, {x, y, 200, 200}).GetGameObject().AddComponent<T>();
    }
};

// Pixels of a band of the screen within 40 of the colour in each channel.
int CountNear(const SDL_Surface& surface, int top, int bottom, Pixel colour) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < surface.w; ++x) {
            const Pixel pixel = PixelAt(surface, x, y);
            if (std::abs(pixel.r - colour.r) < 40 && std::abs(pixel.g - colour.g) < 40 && std::abs(pixel.b - colour.b) < 40)
                ++count;
        }
    return count;
}

TEST_F(GradientRenderTest, TheFourGradientsAreDrawnFromTheirVertexColours) {
    engine::ui::Display::SetSize({540, 540});
    auto& rect = Place<RectGradientImage>(40, 300);
    rect._left = {1, 0, 0, 1};
    rect._right = {0, 0, 1, 1};
    rect._bottom = {0, 0, 0, 1};
    auto& radial = Place<RadialGradientImage>(300, 300);
    radial._cornersColor = {0.2f, 0.3f, 0.6f, 1};
    auto& fan = Place<RadialGradientWithCenter>(40, 40);
    fan._cornersColor = {0.1f, 0.6f, 0.3f, 1};
    fan._circlePos = {0.25f, 0.75f};
    auto& sliced = Place<SlicedGradientImage>(300, 40);
    sliced.SetColor({1, 0.85f, 0.4f, 1});
    sliced._slices = {Slice{0.5f, 0, true, {1, 1, 1, 1}, {0.8f, 0.2f, 0.3f, 1}, 60}};
    // Two white labels on the dark background across the middle: the upper one outlined in orange.
    auto font = std::make_shared<engine::ui::Font>("DejaVu Sans Bold");
    for (float y : {270.0f, 245.0f}) {
        auto& label = CreateRect("Label", canvasRect, {40, y - 12, 460, 24}).GetGameObject().AddComponent<engine::ui::Text>();
        label.SetFont(font);
        label.SetFontSize(22);
        label.SetText("Outlined QUINTAVO label");
        label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        if (y > 260)
            label.GetGameObject().AddComponent<TMPOutline>().EnableOutline({1, 0.5f, 0, 1}, 1);
    }
    Step();

    auto target = engine::render::RenderTarget::Offscreen(540, 540);
    engine::render::UiRenderer renderer(*target);
    renderer.SetClearColor({0.2f, 0.2f, 0.2f, 1});
    renderer.DrawFrame();
    Client::testing::SaveRender(*target, "gradients");

    engine::render::SurfacePtr pixels = target->ReadPixels();
    // Screen rows count from the top: y = 540 - canvas y.
    const Pixel topLeft = PixelAt(*pixels, 42, 540 - 498);  // left and white: (1, 0.5, 0.5)
    EXPECT_NEAR(topLeft.r, 255, 4);
    EXPECT_NEAR(topLeft.g, 128, 6);
    const Pixel bottomRight = PixelAt(*pixels, 238, 540 - 302);  // right and black: (0, 0, 0.5)
    EXPECT_NEAR(bottomRight.b, 128, 6);
    EXPECT_LT(bottomRight.r, 10);
    const Pixel fanCentre = PixelAt(*pixels, 40 + 50, 540 - (40 + 150));  // the white centre of the fan
    EXPECT_GT(fanCentre.r, 240);
    const Pixel separated = PixelAt(*pixels, 300 + 10, 540 - (40 + 195));  // far above the slice's line
    EXPECT_GT(separated.r, separated.g + 60);
    const Pixel orange{255, 128, 0};
    EXPECT_GT(CountNear(*pixels, 540 - 282, 540 - 258, orange), 200);  // the outlined label's rim
    EXPECT_EQ(CountNear(*pixels, 540 - 257, 540 - 233, orange), 0);    // the plain one has none
    EXPECT_GT(CountNear(*pixels, 540 - 257, 540 - 233, {255, 255, 255}), 100);
}

}  // namespace
}  // namespace Client::Widgets
