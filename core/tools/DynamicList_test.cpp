/*
 * Tests DynamicList twice over: with views that only record the index they were given, and with
 * real rows inside a scroll rect. The recording tests compare what the views show in display
 * order, since the list reorders the caller's vector in place. Most of them turn the coroutine off
 * so that a refresh is complete when the call returns; two leave it on and step through frames. In
 * the scrolling tests the scroll event drives FollowScroll, which moves the window one row at a
 * time, and the labels inside the viewport are then read back.
 */
#include "core/tools/DynamicList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"

namespace Orvanta::Core::Tools {
namespace {

// A view that remembers what it was told.
class RecordingView : public engine::Component, public IDynamicItem {
  public:
    void OnSetView(std::int32_t index) override {
        shown = index;
        ++calls;
    }
    void Deactivate() override { shown.reset(); }

    std::optional<std::int32_t> shown;
    // Tells a view that was left alone from one that was given the same index again.
    int calls = 0;
};

class DynamicListTest : public engine::testing::AppFixture {
  protected:
    using Views = DynamicList<RecordingView>::Views;

    Views MakeViews(int count) {
        Views views;
        for (int i = 0; i < count; ++i)
            views.emplace_back(
                engine::GameObject::Create("View " + std::to_string(i)).AddComponent<RecordingView>());
        return views;
    }
    // What the views show, in display order; -1 for nothing.
    static std::vector<int> Shown(const Views& views) {
        std::vector<int> shown;
        for (const auto& view : views)
            shown.push_back(view->shown.value_or(-1));
        return shown;
    }
    // Identifies the views by address, so a reordering shows even when the indexes they display
    // are the same.
    static std::vector<const RecordingView*> Order(const Views& views) {
        std::vector<const RecordingView*> order;
        for (const auto& view : views)
            order.push_back(view.Get());
        return order;
    }
};

TEST_F(DynamicListTest, InitializeShowsTheWindowFromTheStartIndex) {
    Views views = MakeViews(5);
    DynamicList<RecordingView> list(views, 20, false);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(Shown(views), (std::vector<int>{-1, -1, -1, -1, -1}));

    list.Initialize(3);
    EXPECT_EQ(Shown(views), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(DynamicListTest, MovingTheWindowReusesTheViewThatLeaves) {
    Views views = MakeViews(5);
    DynamicList<RecordingView> list(views, 20, false);
    list.Initialize(3);
    // Kept by address because the moves below change which view stands at position 0.
    const RecordingView* first = views[0].Get();

    EXPECT_TRUE(list.FromStartToEnd());
    EXPECT_EQ(views.back().Get(), first);
    EXPECT_EQ(Shown(views), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(list.StartIndex(), 4);
    // This view stood at position 1 before the move; its one call came from Initialize.
    EXPECT_EQ(views[0]->calls, 1);  // the views that stay are not told again

    EXPECT_TRUE(list.FromEndToStart());
    EXPECT_EQ(views.front().Get(), first);
    EXPECT_EQ(Shown(views), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(DynamicListTest, TheWindowStopsAtTheStart) {
    Views views = MakeViews(3);
    DynamicList<RecordingView> list(views, 10, false);
    list.Initialize(1);
    EXPECT_TRUE(list.FromEndToStart());
    EXPECT_EQ(Shown(views), (std::vector<int>{0, 1, 2}));

    const auto order = Order(views);
    EXPECT_FALSE(list.FromEndToStart());
    EXPECT_EQ(Order(views), order);
    EXPECT_EQ(Shown(views), (std::vector<int>{0, 1, 2}));
}

TEST_F(DynamicListTest, InitializeStartIndexAndFullSize) {
    struct Case {
        std::int32_t size;
        std::int32_t start;
        std::int32_t newSize;
        std::int32_t expectedStart;
        std::int32_t expectedSize;
    };
    const Case cases[] = {
        {5, 7, -1, 0, 5},                       // the views show the whole list: from 0
        {3, 1, -1, 0, 3},                       // fewer items than views
        {20, 2, -1, 2, 20},                     // the default keeps the stored size
        {20, 2, 0, 2, 20},  {4, 2, 50, 2, 50},  // a new size is stored first
    };
    for (const Case& c : cases) {
        Views views = MakeViews(5);
        DynamicList<RecordingView> list(views, c.size, false);
        // In the row {4, 2, 50} the old size 4 would force the start to 0 with five views; with 50
        // stored first, the start 2 is kept.
        list.Initialize(c.start, c.newSize);
        EXPECT_EQ(list.StartIndex(), c.expectedStart) << c.size << " " << c.start << " " << c.newSize;
        EXPECT_EQ(list.SizeOfFullList(), c.expectedSize) << c.size << " " << c.start << " " << c.newSize;
        EXPECT_EQ(views[0]->shown, c.expectedStart);
    }
}

TEST_F(DynamicListTest, ARefreshOverFramesSetsOneViewPerFrameWithTheCurrentWindow) {
    Views views = MakeViews(4);
    DynamicList<RecordingView> list(views, 20);
    list.Initialize(2);
    // The routine runs up to its first yield inside Initialize, so one view is set before any
    // frame passes.
    EXPECT_EQ(Shown(views), (std::vector<int>{2, -1, -1, -1}));
    Step();
    EXPECT_EQ(Shown(views), (std::vector<int>{2, 3, -1, -1}));

    // The window moves during the refresh: the views set afterwards read the new start.
    list.FromStartToEnd();
    // The view that showed 2 went last and was told 3 + 4 - 1 = 6, and the other three moved up
    // one position without being told anything.
    EXPECT_EQ(Shown(views), (std::vector<int>{3, -1, -1, 6}));
    // The routine goes on at position 2, which gets 2 + 3 = 5, then sets position 3 to 6 again,
    // and ends on the third step.
    Steps(3);
    EXPECT_EQ(Shown(views), (std::vector<int>{3, -1, 5, 6}));  // position 1 was passed before the move
}

TEST_F(DynamicListTest, ARefreshEndsWhenTheListGoesAway) {
    // The views are declared outside the block because they have to outlive the dynamic list that
    // points to them.
    Views views = MakeViews(3);
    {
        DynamicList<RecordingView> list(views, 20);
        list.Initialize(0);
    }
    // The routine holds its state only weakly, so with the list gone its next step finds nothing
    // and ends; only the first view, set inside Initialize, shows an index.
    Steps(3);
    EXPECT_EQ(Shown(views), (std::vector<int>{0, -1, -1}));
}

TEST_F(DynamicListTest, DeactivateClearsEveryView) {
    Views views = MakeViews(3);
    DynamicList<RecordingView> list(views, 20, false);
    list.Initialize(4);
    list.Deactivate();
    EXPECT_EQ(Shown(views), (std::vector<int>{-1, -1, -1}));
}

// A row of a scrolling list: placed at its data row under the content and labelled with it.
class RowView : public engine::Component, public IDynamicItem {
  public:
    static constexpr float kHeight = 100;

    void OnSetView(std::int32_t index) override {
        // Rows hang from the top of the content, so y falls as the index grows: row 7 sits at
        // -700.
        engine::ui::RequireRectTransform(*this).SetAnchoredPosition(
            {0, -kHeight * static_cast<float>(index)});
        label->SetText("Row " + std::to_string(index));
    }
    void Deactivate() override { GetGameObject().SetActive(false); }

    // Has to be set before the first OnSetView, which writes to it without a check.
    engine::Ref<engine::ui::Text> label;
};

// Twenty data rows of 100 pixels in a 300-pixel viewport, shown by five row views that move with the scroll.
class ScrollingListTest : public engine::ui::testing::UiFixture {
  protected:
    static constexpr int kRows = 20;
    static constexpr int kViewCount = 5;

    ScrollingListTest() {
        engine::ui::Image& viewport = CreateImage("Scroll", canvasRect, {100, 100, 400, 300});
        viewport.GetGameObject().AddComponent<engine::ui::RectMask2D>();
        scroll = &viewport.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        content = &engine::ui::CreateUiObject("Content", &viewport.GetTransform());
        // The content is 100 * 20 = 2000 pixels high for all the data rows, although only five row
        // objects exist.
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, RowView::kHeight * kRows});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);

        for (int i = 0; i < kViewCount; ++i) {
            engine::ui::RectTransform& row = engine::ui::CreateUiObject("Row", content);
            row.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, RowView::kHeight});
            auto& view = row.GetGameObject().AddComponent<RowView>();
            view.label = row.GetGameObject().AddComponent<engine::ui::Text>();
            views.emplace_back(view);
        }
        // Comes after the loop because the list takes its Count from the number of views at this
        // moment. The coroutine is off, so the rows are right as soon as the window has moved.
        list.emplace(views, kRows, false);
        list->Initialize(0);
        scroll->OnValueChanged().Add([this](engine::Vector2) { FollowScroll(); });
        Step();
    }

    // Moves the window so that its first view is the first row at least partly visible.
    void FollowScroll() {
        // At an offset of 750 this is floor(7.5) = 7, the row cut by the viewport's upper edge.
        int first = static_cast<int>(std::floor(content->AnchoredPosition().y / RowView::kHeight));
        // FromStartToEnd has no bound of its own, so the second condition stops the window at
        // start 15, where 15 + 5 reaches the 20 rows.
        while (list->StartIndex() < first && list->StartIndex() + list->Count() < kRows)
            list->FromStartToEnd();
        // The move happens in the condition itself; FromEndToStart returns false at index 0, which
        // ends the loop even if first were negative.
        while (list->StartIndex() > first && list->FromEndToStart()) {
        }
    }

    // The labels of the rows that cross the viewport, from top to bottom.
    std::vector<std::string> VisibleLabels() const {
        const auto viewport = engine::ui::RequireRectTransform(*scroll).GetWorldCorners();
        // Keyed by the negated top edge, so the map's ascending order runs from the highest row to
        // the lowest, whatever order the views are in.
        std::map<float, std::string> byTop;
        for (const auto& view : views) {
            const auto corners = engine::ui::RequireRectTransform(*view).GetWorldCorners();
            const float bottom = corners[0].y, top = corners[1].y;
            // Strict comparisons leave out a row that only touches an edge: unscrolled, row 3
            // begins where the viewport ends and is not counted.
            if (top > viewport[0].y && bottom < viewport[1].y)
                byTop[-top] = view->label->GetText();
        }
        std::vector<std::string> labels;
        for (const auto& [top, label] : byTop)
            labels.push_back(label);
        return labels;
    }

    engine::ui::ScrollRect* scroll;
    engine::ui::RectTransform* content;
    DynamicList<RowView>::Views views;
    std::optional<DynamicList<RowView>> list;
};

TEST_F(ScrollingListTest, TheViewsShowTheRowsUnderTheViewportAfterAScroll) {
    EXPECT_EQ(VisibleLabels(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));

    // Position 1 is the top and the content can travel 2000 - 300 = 1700 pixels, so moving 750
    // down means 1 - 750 / 1700.
    scroll->SetVerticalNormalizedPosition(1 - 750.0f / (RowView::kHeight * kRows - 300));  // 7.5 rows down
    Step();
    EXPECT_EQ(list->StartIndex(), 7);
    // The viewport covers 750 to 1050 of the content, which cuts rows 7 and 10 and so crosses four
    // rows.
    EXPECT_EQ(VisibleLabels(), (std::vector<std::string>{"Row 7", "Row 8", "Row 9", "Row 10"}));

    input->Drag({300, 200}, {300, 50}, 3);  // drags the content 100 pixels back down
    PlayInput();
    // Ends any movement left over from the drag, so that the offset read below belongs to the
    // labels compared with it.
    scroll->StopMovement();
    Step();
    const float offset = content->AnchoredPosition().y;
    // Below 700 the first visible row comes before row 7, so the window must have moved back;
    // otherwise the label check would prove little.
    ASSERT_LT(offset, 700);
    const int first = static_cast<int>(offset / RowView::kHeight);
    EXPECT_EQ(VisibleLabels().front(), "Row " + std::to_string(first));

    scroll->SetVerticalNormalizedPosition(0);  // the end of the list
    Step();
    // The offset 1700 asks for row 17, but the window stops at 15; its views hold rows 15 to 19,
    // which still cover the three visible ones.
    EXPECT_EQ(list->StartIndex(), kRows - kViewCount);
    EXPECT_EQ(VisibleLabels(), (std::vector<std::string>{"Row 17", "Row 18", "Row 19"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
