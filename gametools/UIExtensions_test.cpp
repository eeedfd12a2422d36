/*
 * Tests the scroll calculations and the movement on a real scroll view with fixed sizes. With
 * content 1000 and viewport 400 the scrollable range is 600, which is the divisor in the expected
 * values. The movement tests step frames by hand and look at the position before, during and
 * after.
 */
#include "gametools/UIExtensions.h"

#include <gtest/gtest.h>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/testing/UiFixture.h"

namespace Client::Tools::Extensions::UIExtensions {
namespace {

// A scroll view 400 high over a content 1000 high, anchored at the top, with items placed by hand.
class UIExtensionsTest : public engine::ui::testing::UiFixture {
  protected:
    // The view serves as its own viewport, and content hangs from its top edge.
    UIExtensionsTest()
        : view(CreateRect("View", canvasRect, {0, 0, 500, 400})),
          scroll(view.GetGameObject().AddComponent<engine::ui::ScrollRect>()),
          content(engine::ui::CreateUiObject("Content", &view)) {
        content.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll.SetContent(&content);
        scroll.SetViewport(&view);
        scroll.SetHorizontal(false);
        scroll.SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    }
    // y is the distance below the content's top, stored as a negative offset. Items are also
    // collected in the list, so an item's index is its order of creation.
    engine::ui::RectTransform& Item(float y, float height = 100) {
        engine::ui::RectTransform& item = engine::ui::CreateUiObject("Item", &content);
        item.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, height});
        items.emplace_back(&item);
        return item;
    }

    // Members are initialised in this order; scroll and content are built from view, so it must
    // stay first.
    engine::ui::RectTransform& view;
    engine::ui::ScrollRect& scroll;
    engine::ui::RectTransform& content;
    std::vector<engine::Ref<engine::ui::RectTransform>> items;
};

TEST_F(UIExtensionsTest, PositionsCentreAnItemOrPutItsLowerEdgeAtTheBottom) {
    // Centring leaves (400 - 100) / 2 = 150 above the item, so the view starts at 700 - 150 = 550
    // of 600.
    EXPECT_NEAR(CalculateScrollNormalizedPosition(scroll, content, Item(700)), 1 - 550.0f / 600, 1e-4f);
    EXPECT_NEAR(GetNormalizedPositionForBottom(scroll, Item(700)), 1 - 400.0f / 600, 1e-4f);
    // p is (50 - 150) / 600, below 0, which gives the top; for 2000 it is above 1, which gives the
    // bottom.
    EXPECT_EQ(CalculateScrollNormalizedPosition(scroll, content, Item(50)), 1);
    EXPECT_EQ(CalculateScrollNormalizedPosition(scroll, content, Item(2000)), 0);
}

TEST_F(UIExtensionsTest, MovingToAnItemWaitsForTheFrameEndAndEasesThereIn0_3Seconds) {
    Item(0);
    Item(700);
    // Lets the layout settle before the starting position is set.
    Step();
    scroll.SetVerticalNormalizedPosition(1);
    engine::Task<> moving = MoveScrollToElementAsync(&scroll, &content, items, 1, {}, true);
    // The call itself must not scroll, as it first waits for the frame's end.
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);
    // Ten frames fall inside the animation, while the twelve after them are enough to finish it.
    Steps(10);
    EXPECT_FALSE(moving.IsCompleted());
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);
    Steps(12);
    EXPECT_TRUE(moving.IsCompleted());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 550.0f / 600, 1e-3f);
}

TEST_F(UIExtensionsTest, AnIndexOutsideTheListOrACancelChangesNothing) {
    Item(700);
    Step();
    scroll.SetVerticalNormalizedPosition(1);
    // The list has one item, so both 3 and -1 are outside it, tried once animated and once not.
    engine::Task<> outside = MoveScrollToElementAsync(&scroll, &content, items, 3, {}, true);
    engine::Task<> negative = MoveScrollToElementAsync(&scroll, &content, items, -1, {}, false);
    engine::CancellationTokenSource source;
    // Index 0 is valid, so it is the cancel alone that keeps this call from scrolling. It comes
    // before any step, while the task still waits for the frame's end.
    engine::Task<> cancelled = MoveScrollToElementAsync(&scroll, &content, items, 0, source.Token(), true);
    source.Cancel();
    // More frames than a full movement needs, so a scroll started by mistake would show in the
    // final position.
    Steps(30);
    EXPECT_TRUE(outside.IsCompleted());
    EXPECT_TRUE(negative.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace Client::Tools::Extensions::UIExtensions
