/*
 * Exercises the three-page carousel and the nested scroll view together, since the carousel
 * animates the very view that takes the drags. The fixture lays out a vertical list with a
 * horizontal view of three pages inside it and leaves the middle page showing. Some tests call the
 * carousel directly and count frames; the others play pointer input and see which of the two views
 * moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/scroll/HorizontalScrollInVerticalScroll.h"
#include "screens/widgets/scroll/ScrollThree.h"

namespace Client::Widgets {
namespace {

// A page that shows one month.
class MonthPage : public engine::Component {
  public:
    int month = 0;
};

// Months around the current one, previous on the left.
class MonthCarousel : public ScrollThree<MonthPage> {
  public:
    // One entry for each refill, so a test sees both the month passed and how often it was called.
    std::vector<int> refreshed;
    void RefreshElements(engine::DateTime currentMonth) override {
        refreshed.push_back(currentMonth.Month());
        // May, month 5, puts 4, 5 and 6 on the pages from left to right.
        for (int i = 0; i < 3; ++i)
            elements[static_cast<std::size_t>(i)]->month = currentMonth.Month() - 1 + i;
    }
};

// A vertical list 400 x 400 over 1000 of content, holding a three-page horizontal view 400 x 200 at its top.
class CarouselTest : public engine::ui::testing::UiFixture {
  protected:
    CarouselTest() {
        engine::ui::Image& outerView = CreateImage("Outer", canvasRect, {100, 100, 400, 400});
        outerView.GetGameObject().AddComponent<engine::ui::RectMask2D>();
        outer = &outerView.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        engine::ui::RectTransform& outerContent = engine::ui::CreateUiObject("OuterContent", &outerView.GetTransform());
        outerContent.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        outer->SetContent(&outerContent);
        outer->SetHorizontal(false);
        // Without inertia a view stops with the pointer, so the position after a drag comes from
        // the drag alone.
        outer->SetInertia(false);

        engine::ui::RectTransform& innerView = engine::ui::CreateUiObject("Inner", &outerContent);
        innerView.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
        innerView.GetGameObject().AddComponent<engine::ui::Image>();
        innerView.GetGameObject().AddComponent<engine::ui::RectMask2D>();
        inner = &innerView.GetGameObject().AddComponent<HorizontalScrollInVerticalScroll>();
        engine::ui::RectTransform& pages = engine::ui::CreateUiObject("Pages", &innerView);
        // Three pages of 400 in a view of 400 leave 800 to scroll, so the normalised positions 0,
        // 0.5 and 1 show the left, middle and right page.
        pages.SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0});
        inner->SetContent(&pages);
        inner->SetVertical(false);
        inner->SetInertia(false);
        inner->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
        // Takes effect because dragging is enabled by default; while it is disabled the parent is
        // not stored.
        inner->SetParentScrollRect(outer);

        carousel = &innerView.GetGameObject().AddComponent<MonthCarousel>();
        carousel->scroll = inner;
        for (int i = 0; i < 3; ++i) {
            engine::ui::RectTransform& page = engine::ui::CreateUiObject("Page", &pages);
            page.SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {400.0f * static_cast<float>(i), 0}, {400, 0});
            carousel->elements[static_cast<std::size_t>(i)] = &page.GetGameObject().AddComponent<MonthPage>();
        }
        Step();
        // The carousel rests at 0.5 and does not go there by itself when it is built, so the
        // fixture puts it there.
        inner->SetHorizontalNormalizedPosition(0.5f);
        Step();
    }

    engine::ui::ScrollRect* outer;
    HorizontalScrollInVerticalScroll* inner;
    MonthCarousel* carousel;
};

TEST_F(CarouselTest, ASwipeFinishesOrReturnsInTheTimeLeft) {
    EXPECT_FLOAT_EQ(MonthCarousel::GetRightDuration(0.5f), 0.25f);
    // At 0.8 the distance to the nearer end is 0.5 - 0.3 = 0.2, and 0.2 * 0.25 * 2 gives 0.1 s.
    EXPECT_FLOAT_EQ(MonthCarousel::GetRightDuration(0.8f), 0.1f);
    EXPECT_FLOAT_EQ(MonthCarousel::GetRightDuration(1), 0);

    inner->SetHorizontalNormalizedPosition(0.8f);
    bool done = false;
    carousel->GoForward([&] { done = true; });
    Steps(5);
    EXPECT_FALSE(done);
    Steps(2);  // 0.1 s
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(inner->HorizontalNormalizedPosition(), 1);

    inner->SetHorizontalNormalizedPosition(0.8f);
    // From 0.8 the way back takes 0.5 - 0.1 = 0.4 s: after 18 frames it is still under way, after
    // 25 it is over.
    carousel->ReturnToCenter();  // 0.4 s
    Steps(18);
    EXPECT_GT(inner->HorizontalNormalizedPosition(), 0.5f);
    Steps(7);
    EXPECT_NEAR(inner->HorizontalNormalizedPosition(), 0.5f, 1e-4f);

    // The target 1.5 is refused before a tween is made, so the callback is never called and done
    // keeps its true.
    carousel->AnimateSwipe(1.5f, 0.1f, [&] { done = false; });  // outside 0..1: nothing
    Steps(10);
    EXPECT_TRUE(done);
}

TEST_F(CarouselTest, AfterASwapTheNewCurrentPageIsInTheMiddle) {
    MonthPage* first = carousel->elements[0].Get();
    MonthPage* middle = carousel->elements[1].Get();
    // The view is put at the right end, where a finished swipe forward leaves it.
    inner->SetHorizontalNormalizedPosition(1);
    // The pages first, middle, last become middle, last, first. The old first page is reused on
    // the right, and the refill gives it 5 - 1 + 2 = 6.
    carousel->UpdateAfterSwap(1, engine::DateTime(2026, 5, 1));
    EXPECT_EQ(carousel->elements[0].Get(), middle);
    EXPECT_EQ(carousel->elements[2].Get(), first);
    EXPECT_EQ(first->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(carousel->refreshed, std::vector<int>{5});
    EXPECT_EQ(carousel->elements[2]->month, 6);
    EXPECT_FLOAT_EQ(inner->HorizontalNormalizedPosition(), 0.5f);

    // Rotating three pages by two places is one step to the right, which brings back the original
    // order.
    carousel->UpdateAfterSwap(-1, engine::DateTime(2026, 4, 1));
    EXPECT_EQ(carousel->elements[0].Get(), first);
    EXPECT_EQ(first->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(carousel->elements[1].Get(), middle);
}

TEST_F(CarouselTest, AMostlyVerticalDragScrollsTheOuterList) {
    std::vector<float> ended;
    inner->OnDragEnded().Add([&](float position) { ended.push_back(position); });
    // The pointer goes 10 across and 110 down, so the vertical part is larger and the inner view,
    // which does not scroll vertically, passes the drag on.
    input->Drag({300, 410}, {310, 300}, 5);  // down and a little right, over the carousel
    PlayInput();
    EXPECT_LT(outer->Content()->AnchoredPosition().y, 0);  // pulled down past its top
    EXPECT_FLOAT_EQ(inner->HorizontalNormalizedPosition(), 0.5f);
    // The inner view reports the end of a drag even when the outer list did the scrolling.
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(CarouselTest, ABlockedSideHoldsTheViewInTheMiddle) {
    inner->DisableDragRight = true;
    input->Drag({300, 420}, {150, 420}, 5);  // the pointer moves left: would bring in the right page
    PlayInput();
    EXPECT_FLOAT_EQ(inner->HorizontalNormalizedPosition(), 0.5f);
    // Only the right page is blocked. A move of 150 is at most about 0.19 of the 800 that can be
    // scrolled, enough to get below 0.45.
    input->Drag({150, 420}, {300, 420}, 5);  // rightwards scrolls
    PlayInput();
    EXPECT_LT(inner->HorizontalNormalizedPosition(), 0.45f);

    // Disabling stops only the pointer handlers; setting the position from code still works, as
    // the next line shows.
    inner->isDragEnable = false;
    inner->SetHorizontalNormalizedPosition(0.5f);
    input->Drag({150, 420}, {300, 420}, 5);
    PlayInput();
    EXPECT_FLOAT_EQ(inner->HorizontalNormalizedPosition(), 0.5f);
}

}  // namespace
}  // namespace Client::Widgets
