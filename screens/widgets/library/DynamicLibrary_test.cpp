/*
 * Runs a recycling grid in a UI scene, frame by frame, and checks which items its pooled views
 * hold. The fixture builds the scene, and Show fills it and waits until binding is finished; tests
 * that study the binding itself call Initialize directly. Row moves are either injected by raising
 * the swapper's OnScrolled by hand or produced by giving the scroll view a speed. Counters in the
 * views tell how often they were bound, deactivated or loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/library/fixtures/LibraryScene.h"

namespace Client::Widgets {
namespace {

using fixtures::LibraryScene;
using fixtures::NumberedItemView;

// Half-open: Range(6, 46) gives the 40 values 6 to 45. It needs to >= from, since a negative
// length turns into a huge size.
std::vector<std::int32_t> Range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(to - from));
    std::iota(values.begin(), values.end(), from);
    return values;
}

// A grid 400 wide and 1000 high with the default settings: 2 columns of 153.5 x 153.5, a pool of 40.
class DynamicLibraryTest : public engine::ui::testing::UiFixture {
  protected:
    DynamicLibraryTest() : scene(LibraryScene::Create(canvasRect, {0, 0, 400, 1000})) {
        emptyLevels = &engine::ui::CreateUiObject("Empty", &canvasRect).GetGameObject();
        scene.library->_emptyLevels = emptyLevels;
        Step();
    }

    // Shows the items and runs the frames until every view of the pool is bound.
    void Show(std::int32_t count) {
        scene.library->Initialize(LibraryScene::Items(count), [this](const KeyInfo& info, std::int32_t index) {
            clicks.emplace_back(static_cast<std::int32_t>(info->Key()), index);
        });
        StepUntil([this] { return scene.library->Inited(); });
        // Inited is already true once the first view is bound, and the others follow one per
        // frame, so a pool's worth of frames covers them.
        Steps(scene.library->PoolSize());
    }

    int Sum(int NumberedItemView::*counter) const {
        int sum = 0;
        for (const auto& view : scene.library->PoolImageViews())
            sum += (*view).*counter;
        return sum;
    }

    LibraryScene scene;
    engine::GameObject* emptyLevels;
    std::vector<std::pair<std::int32_t, std::int32_t>> clicks;
};

TEST_F(DynamicLibraryTest, AnEmptyListShowsTheEmptyObjectAndFinishesInsideTheCall) {
    bool initedInHandler = true;
    int inited = 0;
    scene.library->OnInited().Add([&] {
        ++inited;
        initedInHandler = scene.library->Inited();
    });
    scene.library->Initialize(nullptr, {});
    EXPECT_EQ(inited, 1);
    // The event is raised before the flag is set, so a handler still reads false while the caller
    // reads true.
    EXPECT_FALSE(initedInHandler);
    EXPECT_TRUE(scene.library->Inited());
    EXPECT_TRUE(emptyLevels->ActiveSelf());
    EXPECT_FALSE(scene.scroll.content->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene.library->PoolImageViews().empty());
    EXPECT_TRUE(scene.library->GetInfos()->empty());
    EXPECT_EQ(scene.library->GetView(0), nullptr);
    scene.library->Deactivate();  // nothing to do before the pool
}

// The width splits as 30 + 153.5 + 33 + 153.5 + 30 = 400. Item 3 sits in column 1 of row 1, so x =
// 30 + 186.5 = 216.5 and y = -186.5, negative because rows run downwards.
TEST_F(DynamicLibraryTest, CellsAndPlacesFollowTheWidth) {
    Show(40);
    EXPECT_FALSE(emptyLevels->ActiveSelf());
    EXPECT_EQ(scene.library->CellSize(), (engine::Vector2{153.5f, 153.5f}));
    EXPECT_EQ(scene.library->PoolImageViews().size(), 40u);
    NumberedItemView* third = scene.library->GetView(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->_rectTransform->AnchoredPosition(), (engine::Vector2{216.5f, -186.5f}));
    EXPECT_EQ(third->_rectTransform->SizeDelta(), (engine::Vector2{153.5f, 153.5f}));
    EXPECT_EQ(third->_label->GetText(), "3");
    EXPECT_EQ(scene.swapper->Count(), 20);
    // Twenty rows have 19 gaps between them: 3070 + 627 = 3697.
    EXPECT_FLOAT_EQ(scene.swapper->PoolHeight(), 20 * 153.5f + 19 * 33);
    EXPECT_EQ(scene.ShownIndices(), Range(0, 40));
}

struct RowsCase {
    std::int32_t items, columns, rows;
};

// _rowCount is the number of columns here: 5 items over 2 give (5 + 1) / 2 = 3 rows, and 1 item
// over 4 still takes one.
TEST_F(DynamicLibraryTest, RowsRoundUpOverTheColumns) {
    for (const RowsCase& c : {RowsCase{5, 2, 3}, RowsCase{5, 3, 2}, RowsCase{40, 2, 20}, RowsCase{1, 4, 1}}) {
        scene.library->_rowCount = c.columns;
        Show(c.items);
        EXPECT_EQ(scene.swapper->Count(), c.rows) << c.items << " in " << c.columns;
    }
}

TEST_F(DynamicLibraryTest, BindingSpreadsOverFramesAndDeactivatesPastTheEnd) {
    scene.library->Initialize(LibraryScene::Items(12), {});
    StepUntil([this] { return scene.library->Inited(); });
    EXPECT_EQ(Sum(&NumberedItemView::inits), 1);  // the first view at once
    Step();
    EXPECT_EQ(Sum(&NumberedItemView::inits), 2);
    // The pool's 40 views are each visited once: 12 get an item and the 28 past the end are
    // deactivated.
    Steps(40);
    EXPECT_EQ(scene.library->InfoViews()->StartIndex(), 0);
    EXPECT_EQ(Sum(&NumberedItemView::inits), 12);
    EXPECT_EQ(Sum(&NumberedItemView::deactivations), 28);
    EXPECT_EQ(scene.ShownIndices(), Range(0, 12));
}

TEST_F(DynamicLibraryTest, RowDeltasRotateOneViewPerFramePerRow) {
    Show(100);
    scene.swapper->OnScrolled().Invoke(-1);  // at the start: nothing moves
    Steps(2);
    EXPECT_EQ(scene.library->InfoViews()->StartIndex(), 0);

    int scrolled = 0;
    scene.library->OnScrolled().Add([&] { ++scrolled; });
    // A row is two views, and each row of the delta has its own routine turning one view per
    // frame: 3 after the call, 3 x 2 = 6 after the next frame.
    scene.swapper->OnScrolled().Invoke(3);
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(scene.library->InfoViews()->StartIndex(), 3);  // three routines, one rotation each at once
    Step();
    EXPECT_EQ(scene.library->InfoViews()->StartIndex(), 6);
    EXPECT_EQ(scene.ShownIndices(), Range(6, 46));
    const auto& display = scene.library->DisplayViews();
    for (std::size_t i = 0; i < display.size(); ++i)
        EXPECT_EQ(display[i]->Index(), 6 + static_cast<std::int32_t>(i));
    // Item 44 opens row 44 / 2 = 22, which shows that recycled views are placed by index and not
    // by pool slot.
    EXPECT_EQ(scene.library->GetView(44)->_rectTransform->AnchoredPosition().y, -(153.5f + 33) * 22);

    // With dynamic scrolling off, a delta neither rotates views nor is passed on to the library's
    // own listeners.
    scene.library->_enableDynamicScroll = false;
    scene.swapper->OnScrolled().Invoke(1);
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(scene.library->InfoViews()->StartIndex(), 6);
}

TEST_F(DynamicLibraryTest, AFlingHoldsLoadsBackUntilItSlows) {
    Show(400);
    const int loadsBefore = Sum(&NumberedItemView::loads);
    EXPECT_EQ(loadsBefore, 40);
    // The high start speed and this deceleration rate keep the scroll above the loading threshold
    // for the 30 frames checked below.
    scene.scroll.scroll->SetDecelerationRate(0.05f);
    scene.scroll.scroll->SetVelocity({0, 20000});
    Steps(30);
    EXPECT_TRUE(scene.swapper->IsToFast());
    EXPECT_GT(scene.library->InfoViews()->StartIndex(), 0);
    EXPECT_EQ(Sum(&NumberedItemView::loads), loadsBefore);  // views bound during the fling wait
    int completed = 0;
    scene.library->OnScrollCompleted().Add([&] { ++completed; });
    StepUntil([this] { return !scene.swapper->IsToFast(); });
    // Slowing down binds the views again over several frames, so the test gives one frame per view
    // and two spare.
    Steps(scene.library->PoolSize() + 2);
    EXPECT_EQ(completed, 1);
    std::int32_t start = scene.library->InfoViews()->StartIndex();
    EXPECT_EQ(scene.ShownIndices(), Range(start, start + 40));
    for (const auto& view : scene.library->PoolImageViews()) {
        EXPECT_TRUE(view->IsReady()) << view->Index();
        EXPECT_EQ(view->_label->GetText(), std::to_string(view->Index()));
    }
    // The pool covers the visible rows: the first row shown sits above the viewport's top.
    const float top = scene.scroll.content->AnchoredPosition().y;
    EXPECT_LE(-scene.library->GetView(start)->_rectTransform->AnchoredPosition().y, top);
}

TEST_F(DynamicLibraryTest, UpdateViewReloadsTheViewsOfAnItem) {
    Show(10);
    const KeyInfo item = (*scene.library->GetInfos())[4];
    NumberedItemView* view = scene.library->GetView(4);
    const int inits = view->inits;
    scene.library->UpdateView(item);
    EXPECT_EQ(view->inits, inits + 1);
    EXPECT_EQ(Sum(&NumberedItemView::inits), 10 + 1);
    EXPECT_EQ(scene.library->GetView(10)->inits, 0);  // past the end: told its index, deactivated, not bound
    // The pool holds indices 0 to 39, so none of its views stands for 50.
    EXPECT_EQ(scene.library->GetView(50), nullptr);
}

TEST_F(DynamicLibraryTest, ClicksReachTheFirstHandlerAndANewListReusesThePool) {
    Show(10);
    scene.library->GetView(7)->OnClick();
    EXPECT_EQ(clicks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 7}}));

    const auto pool = scene.library->PoolImageViews();
    scene.library->Initialize(LibraryScene::Items(3), {});  // the views keep the first click handler
    StepUntil([this] { return scene.library->GetView(2) && scene.library->GetView(2)->Info(); });
    Steps(40);
    EXPECT_EQ(scene.library->PoolImageViews(), pool);
    EXPECT_EQ(scene.ShownIndices(), Range(0, 3));
    scene.library->GetView(2)->OnClick();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(DynamicLibraryTest, MoveToTopWaitsForTheFirstInitialisation) {
    // Ten rows of 500 make the content taller than the 1000 high viewport, so 0.5 is a place the
    // scroll view can hold before the library has any items.
    scene.swapper->Initialize(10, 0, 1, 0, 0, 0, 500);
    Step();
    scene.scroll.scroll->SetVerticalNormalizedPosition(0.5f);
    scene.library->MoveToTop();
    EXPECT_FLOAT_EQ(scene.scroll.scroll->VerticalNormalizedPosition(), 0.5f);
    Show(100);
    scene.library->MoveToTop();
    EXPECT_FLOAT_EQ(scene.scroll.scroll->VerticalNormalizedPosition(), 1);
    EXPECT_EQ(scene.library->GetScrollOffset().y, 1);
}

struct BadGridCase {
    std::int32_t columns, pool;
};

TEST_F(DynamicLibraryTest, AGridWithoutAWholeRowIsLoggedAndBuildsNothing) {
    // No columns, a negative number, or 3 columns with a pool of 2, where 2 / 3 leaves no row.
    // Nothing is built, so the next case starts with the same unbuilt library.
    for (const BadGridCase& c : {BadGridCase{0, 40}, BadGridCase{-1, 40}, BadGridCase{3, 2}}) {
        scene.library->_rowCount = c.columns;
        scene.library->poolSize = c.pool;
        engine::ScopedLogCapture log;
        scene.library->Initialize(LibraryScene::Items(5), {});
        Steps(3);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[ADynamicLibrary] Viewport")) << c.columns;
        EXPECT_TRUE(scene.library->PoolImageViews().empty());
        EXPECT_EQ(scene.library->InfoViews(), nullptr);
    }
}

}  // namespace
}  // namespace Client::Widgets
