/*
 * Drags and flings a 300-item grid, then checks it first by the state of its views and then by the
 * pixels drawn. The constructor sets the screen size, configures the library before Initialize and
 * waits until the first pool is bound. The test lets the scroll come to rest and the pending binds
 * finish before it reads anything, since views still change while rows are rotating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/testing/Renders.h"
#include "screens/widgets/library/fixtures/LibraryScene.h"

namespace Client::Widgets {
namespace {

using Client::testing::Pixel;
using Client::testing::PixelAt;

// Three hundred numbered cards in three columns on a 540 x 960 screen.
class LibraryRenderTest : public engine::ui::testing::UiFixture {
  protected:
    LibraryRenderTest() {
        engine::ui::Display::SetSize({540, 960});
        Step();
        scene = fixtures::LibraryScene::Create(canvasRect, {20, 20, 500, 920},
                                               std::make_shared<engine::ui::Font>("DejaVu Sans Bold"));
        scene.library->_rowCount = 3;
        scene.library->_cellSpacing = 16;
        scene.library->_cellsOffset = 16;
        scene.library->_topOffset = 16;
        scene.library->Initialize(fixtures::LibraryScene::Items(300), {});
        StepUntil([this] { return scene.library->Inited(); });
        Steps(45);
    }

    void Drag(float fromY, float toY, int steps) {
        input->Drag({270, fromY}, {270, toY}, steps);
        PlayInput();
    }

    fixtures::LibraryScene scene;
};

TEST_F(LibraryRenderTest, DragsAndAFlingShowEveryNumberOnceInOrder) {
    Drag(200, 700, 20);
    Drag(700, 450, 20);
    // 700 units in 3 steps is far faster than the 20-step drags, so the content keeps moving after
    // the release.
    Drag(150, 850, 3);  // a fling
    StepUntil([this] { return std::abs(scene.scroll.scroll->Velocity().y) < 5; }, 600);
    // Ends the remaining drift, so that the first index cannot change while the last views are
    // bound.
    scene.scroll.scroll->StopMovement();
    Steps(60);  // the last rows and the held-back pictures are bound

    const std::int32_t start = scene.library->InfoViews()->StartIndex();
    EXPECT_GT(start, 30);
    std::vector<std::int32_t> expected(40);
    std::iota(expected.begin(), expected.end(), start);
    EXPECT_EQ(scene.ShownIndices(), expected);  // no gap, no repeat
    const engine::Vector2 cell = scene.library->CellSize();
    for (const auto& view : scene.library->PoolImageViews()) {
        const std::int32_t index = view->Index();
        EXPECT_EQ(view->_label->GetText(), std::to_string(index));
        EXPECT_TRUE(view->IsReady()) << index;
        const engine::Vector2 place = view->_rectTransform->AnchoredPosition();
        // Index 7 is column 1 of row 2: x = 16 + (width + 16) and y = -(16 + 2 x (height + 16)).
        EXPECT_FLOAT_EQ(place.x, 16 + (cell.x + 16) * static_cast<float>(index % 3));
        EXPECT_FLOAT_EQ(place.y, -(16 + (cell.y + 16) * static_cast<float>(index / 3)));
    }

    auto target = engine::render::RenderTarget::Offscreen(540, 960);
    engine::render::UiRenderer renderer(*target);
    renderer.SetClearColor(engine::Color::White());
    renderer.DrawFrame();
    Client::testing::SaveRender(*target, "library_after_fling");

    engine::render::SurfacePtr pixels = target->ReadPixels();
    // A visible card's plate, near its lower-left corner, away from its number.
    for (const auto& view : scene.library->PoolImageViews()) {
        const auto corners = view->_rectTransform->GetWorldCorners();
        const float bottom = corners[0].y + 6;
        // Cards near or across the viewport's lower or upper edge are skipped, as they may be cut
        // off there.
        if (bottom < 40 || corners[1].y > 930)
            continue;
        // World y counts up from the bottom and image rows down from the top: a bottom of 100
        // reads row 860.
        const Pixel plate = PixelAt(*pixels, static_cast<int>(corners[0].x) + 6, 960 - static_cast<int>(bottom));
        EXPECT_NEAR(plate.r, 79, 2) << view->Index();
        EXPECT_NEAR(plate.b, 217, 2) << view->Index();
    }
    // The viewport starts at x = 20 and the first column at 20 + 16 = 36, so 28 lies midway
    // between.
    const Pixel margin = PixelAt(*pixels, 28, 480);  // the viewport's margin left of the first column
    EXPECT_NEAR(margin.r, 237, 2);
    EXPECT_NEAR(margin.b, 255, 2);
    const Pixel outside = PixelAt(*pixels, 5, 480);  // outside the viewport
    EXPECT_EQ(outside.g, 255);
}

}  // namespace
}  // namespace Client::Widgets
