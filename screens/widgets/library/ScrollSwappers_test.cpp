/*
 * Checks the scroll swappers against positions and indices worked out by hand. Most tests add a
 * swapper to a scene, initialize it, place the content directly and call Scrolled, so no frame or
 * layout pass comes between the position and the walk. Tests of delayed reports, remembered
 * positions, enabling and velocity run frames instead, and some of them turn the scroll view off
 * so that it cannot interfere. The deltas a swapper reports collect in one list, which a test
 * clears when earlier reports would blur its check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/library/ScrollSwappers.h"
#include "screens/widgets/library/fixtures/ScrollScene.h"

namespace Client::Widgets {
namespace {

using fixtures::ScrollScene;

// A 500-unit viewport over rows of 100 with a spacing of 10 and no offsets; a pool of 20 rows.
class ScrollSwapperTest : public engine::ui::testing::UiFixture {
  protected:
    // The horizontal tests pass the same number as their count of pooled cells.
    static constexpr std::int32_t kPoolRows = 20;

    explicit ScrollSwapperTest(bool horizontal = false)
        : scene(ScrollScene::Create(canvasRect, {0, 0, 500, 500}, horizontal)) {}

    template <class TSwapper>
    TSwapper& Add() {
        // Listens from the start, so a report made during a later Initialize or frame is recorded
        // too.
        auto& swapper = scene.AddSwapper<TSwapper>();
        swapper.OnScrolled().Add([this](std::int32_t delta) { reports.push_back(delta); });
        return swapper;
    }

    // Puts the content where the walk will read it, without a frame.
    void PlaceContent(engine::Vector2 position) { scene.content->SetAnchoredPosition(position); }

    ScrollScene scene;
    // Deltas in the order they came. A walk that moves nothing still adds a 0, so an empty list
    // means that no report was made.
    std::vector<std::int32_t> reports;
};

struct VerticalCase {
    std::int32_t startIndex;
    float position;  // the scroll position q
    // What one call of Scrolled reports: index minus startIndex.
    std::int32_t delta;
    std::int32_t index;
};

// Worked by hand from E(k) = 100k + 10(k - 1), V = 500, Q = E(20) = 2190.
TEST_F(ScrollSwapperTest, VerticalWalkKeepsThePoolAroundTheViewport) {
    const VerticalCase cases[] = {
        {0, 1100, 0, 0},   // 1600 - 2190 < 0: no phase moves
        {0, 3000, 12, 12}, // on while E(f) < 1310: E(12) = 1310
        {12, 0, -12, 0},   // back on every row
        {5, 1100, 0, 5},   // 1100 - 500 - 540 = 60 keeps 5
        {6, 1100, -1, 5},  // 1100 - 500 - 650 < 0 moves 6 back
        {99, 20000, 0, 99} // never past the last row
    };
    auto& swapper = Add<DynamicScrollSwapper>();
    for (const VerticalCase& c : cases) {
        SCOPED_TRACE(c.position);
        // One swapper serves all the cases; initializing it again sets the index the next walk
        // starts from.
        swapper.Initialize(100, 10, kPoolRows, c.startIndex, 0, 0, 100);
        EXPECT_FLOAT_EQ(swapper.PoolHeight(), 2190);
        // 100 rows of 100 and the 99 gaps of 10 between them.
        EXPECT_FLOAT_EQ(swapper.FullHeight(), 10990);
        PlaceContent({0, c.position});
        // Drops the delta of the case before.
        reports.clear();
        swapper.Scrolled({});
        EXPECT_EQ(reports, std::vector<std::int32_t>{c.delta});
        EXPECT_EQ(swapper.CurrentIndex(), c.index);
    }
    EXPECT_FLOAT_EQ(scene.content->GetRect().height, 10990);
}

// The walk adds the sum of both offsets, 50 + 30 = 80, at either end, so position 3000 leads to
// index 13 here and to 12 without offsets.
TEST_F(ScrollSwapperTest, OffsetsWidenThePoolOnBothSides) {
    auto& swapper = Add<DynamicScrollSwapper>();
    swapper.Initialize(100, 10, kPoolRows, 0, 50, 30, 100);
    EXPECT_FLOAT_EQ(swapper.FullHeight(), 10990 + 80);
    // On while 3500 - E(f) - 2190 + 80 > 0: E(12) = 1310 < 1390, E(13) = 1420.
    PlaceContent({0, 3000});
    swapper.Scrolled({});
    EXPECT_EQ(swapper.CurrentIndex(), 13);
    // Back while 3000 - 500 - E(f) - 80 < 0 fails at once for 13: E(13) = 1420.
    swapper.Scrolled({});
    EXPECT_EQ(reports, (std::vector<std::int32_t>{13, 0}));
}

// E(k) = 110k, Q = 20 x 110 = 2200, q = -content y.
TEST_F(ScrollSwapperTest, InvertedSwapperMeasuresWholeCellsFromTheOtherEnd) {
    auto& swapper = Add<InvertedDynamicScrollSwapper>();
    swapper.Initialize(100, 10, kPoolRows, 7, 0, 0, 100);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, -770);  // placed at its first row
    EXPECT_FLOAT_EQ(swapper.FullHeight(), 11000);
    EXPECT_FLOAT_EQ(swapper.PoolHeight(), 2200);
    swapper.Scrolled({});
    EXPECT_EQ(reports, std::vector<std::int32_t>{-5});  // back while 770 - 500 - 110f < 0: down to 2

    PlaceContent({0, -3000});  // on while 110f < 1300
    // Starts from index 2. At f = 11, 1300 - 1210 = 90 is still above 0 and moves on; at f = 12,
    // 1300 - 1320 = -20 stops.
    swapper.Scrolled({});
    EXPECT_EQ(swapper.CurrentIndex(), 12);
    EXPECT_FLOAT_EQ(swapper.GridPosition(), -3000);  // not negated
    // The full height of 11000 less the viewport of 500.
    EXPECT_FLOAT_EQ(swapper.MaxGridPosition(), 10500);

    swapper.MoveToStart();
    EXPECT_EQ(swapper.CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(scene.scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollSwapperTest, MainMenuSwapperKeepsItsPlaceAndMovesOnceLaidOut) {
    auto& swapper = Add<MainMenuScrollSwapper>();
    bool ready = false;
    swapper.OnScrollIsReady().Add([&] { ready = true; });
    // Nothing has scrolled yet, so the remembered position is still zero, whatever index is
    // passed.
    swapper.Initialize(100, 10, kPoolRows, 7, 0, 0, 100);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, 0);  // the remembered position, not row 7
    Steps(3);
    EXPECT_FALSE(ready);  // no delayed report

    scene.content->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, 0);
    // The delta of -500 takes away the 500 units of the viewport, which keeps MoveTo waiting;
    // setting it to 0 further down ends the wait.
    scene.content->SetSizeDelta({-500, scene.content->SizeDelta().y});  // no width yet
    // With the scroll view off, a change of y can be put down to MoveTo.
    scene.scroll->SetEnabled(false);
    swapper.MoveTo({0, 300});
    // A frame passes while the width is 0, and the content has to stay where it is.
    Step();
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, 0);
    scene.content->SetSizeDelta({0, scene.content->SizeDelta().y});
    Step();
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, -300);
}

TEST_F(ScrollSwapperTest, FirstReportComesTwoFramesAfterInitialize) {
    auto& swapper = Add<DynamicScrollSwapper>();
    int ready = 0;
    swapper.OnScrollIsReady().Add([&] { ++ready; });
    scene.scroll->SetEnabled(false);  // only the delayed report speaks
    // Starts at index 6 with the content at 0, where the walk goes back on every row and so
    // reports -6.
    swapper.Initialize(100, 10, kPoolRows, 6, 0, 0, 100);
    Step();
    EXPECT_TRUE(reports.empty());
    Step();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(reports, std::vector<std::int32_t>{-6});  // the restored top fits index 0
    // More frames must not raise the ready event a second time.
    Steps(3);
    EXPECT_EQ(ready, 1);
}

TEST_F(ScrollSwapperTest, MoveToStartForgetsTheRememberedPosition) {
    auto& swapper = Add<DynamicScrollSwapper>();
    swapper.Initialize(100, 10, kPoolRows, 0, 0, 0, 100);
    Step();
    // Scrolling halfway and running a frame gives the swapper a position to remember; without it
    // the reset below would prove nothing.
    scene.scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_GT(swapper.LastScrollPosition().y, 0);
    swapper.MoveToStart();
    EXPECT_EQ(swapper.LastScrollPosition(), (engine::Vector2{0, 0}));
    // Initialize places this swapper's content at the remembered position, so y = 0 shows that the
    // old one is gone.
    swapper.Initialize(100, 10, kPoolRows, 0, 0, 0, 100);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, 0);
}

// A list with rows reports a delta of 0 when nothing moves; a list without rows makes no report at
// all.
TEST_F(ScrollSwapperTest, AListWithoutRowsIgnoresPositions) {
    auto& swapper = Add<DynamicScrollSwapper>();
    swapper.Initialize(0, 10, kPoolRows, 0, 0, 0, 100);
    PlaceContent({0, 3000});
    swapper.Scrolled({});
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollSwapperTest, ListensOnlyWhileEnabled) {
    auto& swapper = Add<DynamicScrollSwapper>();
    swapper.Initialize(100, 10, kPoolRows, 0, 0, 0, 100);
    // Lets the delayed first report pass, so that it cannot be taken for one made while the
    // swapper is disabled.
    Steps(3);
    reports.clear();
    swapper.SetEnabled(false);
    scene.scroll->SetVerticalNormalizedPosition(0.5f);
    scene.viewport->SetSizeDelta({500, 400});
    Step();
    EXPECT_TRUE(reports.empty());
    // The viewport is 400 high by now, but the disabled swapper keeps the height it measured
    // before.
    EXPECT_FLOAT_EQ(swapper.ViewportHeight(), 500);

    swapper.SetEnabled(true);
    // Position and size both differ from those set while disabled, so the single report and the
    // 450 come from changes made after enabling.
    scene.scroll->SetVerticalNormalizedPosition(0.25f);
    scene.viewport->SetSizeDelta({500, 450});
    Step();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(swapper.ViewportHeight(), 450);
}

struct VelocityCase {
    float first, second;
    int completions;
};

// A completion needs one frame beyond 1000 in either direction and the next one back through that
// limit. Exactly 1000 is not beyond it, so 1000 to 900 gives none, while 1000.5 to 999 gives one.
// The sign counts: 1500 to -1500 passes the limit although the speed is equally high.
TEST_F(ScrollSwapperTest, AFlingThatSlowsThroughTheThresholdCompletesOnce) {
    const VelocityCase cases[] = {
        {1500, 900, 1}, {900, 800, 0}, {-1500, -900, 1}, {1500, 1200, 0},
        {-900, -1500, 0}, {1000, 900, 0}, {1500, -1500, 1}, {1000.5f, 999, 1},
    };
    auto& swapper = Add<DynamicScrollSwapper>();
    scene.scroll->SetEnabled(false);  // the velocity stays as set
    int completions = 0;
    swapper.OnScrollCompleted().Add([&] { ++completions; });
    for (const VelocityCase& c : cases) {
        SCOPED_TRACE(c.first);
        scene.scroll->SetVelocity({0, 0});
        Step();
        // Going from the last case's speed to 0 can itself complete a fling, as from 1200 or
        // -1500, so the count restarts after that frame.
        completions = 0;
        scene.scroll->SetVelocity({0, c.first});
        Step();
        scene.scroll->SetVelocity({0, c.second});
        Step();
        EXPECT_EQ(completions, c.completions);
        // The velocity of the latest frame becomes the one the next frame is compared with.
        EXPECT_EQ(swapper.PrevVelocity().y, c.second);
    }
}

TEST_F(ScrollSwapperTest, TooFastIsStrictlyBeyondTheThreshold) {
    auto& swapper = Add<DynamicScrollSwapper>();
    const std::pair<float, bool> cases[] = {{1000, false}, {1000.5f, true}, {-1000, false}, {-1000.5f, true}};
    for (auto [speed, fast] : cases) {
        // The x speed of 3 has no part in IsToFast but adds 3 x 3 = 9 to ScrollMagnitude, which is
        // a squared length with no root taken.
        scene.scroll->SetVelocity({3, speed});
        EXPECT_EQ(swapper.IsToFast(), fast) << speed;
        EXPECT_FLOAT_EQ(swapper.ScrollMagnitude(), 9 + speed * speed);
    }
}

// A walk of more than 101 rows stops at the cap, logs, and still reports the rows it moved.
struct CapCase {
    const char* name;
    // The cases are built apart from the running fixture, so each carries a function that adds its
    // swapper to the fixture passed in.
    std::function<AScrollSwapper&(ScrollSwapperTest&)> make;
    std::int32_t startIndex;
    engine::Vector2 position;
    const char* error;
    // The deltas of two calls at one position: the first is cut off at 101 rows, the second covers
    // the rest. For "Down" 101 + 66 = 167.
    std::int32_t firstDelta, secondDelta;
};

// Makes the protected Add public for the lambdas of the cases, which cast the fixture to this
// class to reach it.
class ScrollSwapperCapTest : public ScrollSwapperTest, public ::testing::WithParamInterface<CapCase> {
  public:
    using ScrollSwapperTest::Add;
};

TEST_P(ScrollSwapperCapTest, StopsAtTheCapAndReportsTheRowsItMoved) {
    const CapCase& c = GetParam();
    AScrollSwapper& swapper = c.make(*this);
    // With 300 rows the walks meet the cap before they meet either end of the list.
    swapper.Initialize(300, 10, kPoolRows, c.startIndex, 0, 0, 100);
    PlaceContent(c.position);
    engine::ScopedLogCapture log;
    swapper.Scrolled({});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.error));
    EXPECT_EQ(swapper.CurrentIndex(), c.startIndex + c.firstDelta);
    log->Clear();
    // The position has not changed; the walk goes on from the index where the cap stopped it and
    // ends without an error.
    swapper.Scrolled({});
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(reports, (std::vector<std::int32_t>{c.firstDelta, c.secondDelta}));
}

INSTANTIATE_TEST_SUITE_P(
    Swappers, ScrollSwapperCapTest,
    ::testing::Values(
        // On while E(f) < 20500 - 2190: f reaches 167.
        CapCase{"Down", [](ScrollSwapperTest& t) -> AScrollSwapper& {
                    return static_cast<ScrollSwapperCapTest&>(t).Add<DynamicScrollSwapper>();
                }, 0, {0, 20000}, "[Dynamic] GoDown fail", 101, 66},
        CapCase{"Up", [](ScrollSwapperTest& t) -> AScrollSwapper& {
                    // From 150 the first call gets to 49, and the second goes the remaining 49
                    // rows to 0.
                    return static_cast<ScrollSwapperCapTest&>(t).Add<DynamicScrollSwapper>();
                }, 150, {0, 0}, "[Dynamic] GoUp fail", -101, -49},
        // On while -20000 + 100 + E(f) < 0: f reaches 181.
        CapCase{"Right", [](ScrollSwapperTest& t) -> AScrollSwapper& {
                    // A vertical scene will do here, since Scrolled is called directly and reads
                    // the content's x.
                    return static_cast<ScrollSwapperCapTest&>(t).Add<HorizontalDynamicScrollSwapper>();
                }, 0, {-20000, 0}, "[TEST] [Dynamic] GoRight fail", 101, 80},
        CapCase{"Left", [](ScrollSwapperTest& t) -> AScrollSwapper& {
                    return static_cast<ScrollSwapperCapTest&>(t).Add<HorizontalDynamicScrollSwapper>();
                }, 200, {0, 0}, "[TEST] [Dynamic] GoLeft fail", -101, -99}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

class HorizontalSwapperTest : public ScrollSwapperTest {
  protected:
    HorizontalSwapperTest() : ScrollSwapperTest(true) {}
};

TEST_F(HorizontalSwapperTest, IndexFollowsTheFirstVisibleCell) {
    auto& swapper = Add<HorizontalDynamicScrollSwapper>();
    swapper.Initialize(50, 10, kPoolRows, 0, 0, 0, 100);
    EXPECT_FLOAT_EQ(swapper.FullWidth(), 5490);
    EXPECT_FLOAT_EQ(scene.content->GetRect().width, 5490);
    // The index carries over from one pair to the next. At -1080 the sum -1080 + 100 + 980 is 0
    // and keeps 9; one unit further it falls below 0 and gives 10. The pair at -50 walks back to
    // 0.
    const std::pair<float, std::int32_t> cases[] = {{-1000, 9}, {-1080, 9}, {-1081, 10}, {-50, 0}, {-5000, 45}};
    for (auto [x, index] : cases) {
        PlaceContent({x, 0});
        swapper.Scrolled({});
        EXPECT_EQ(swapper.CurrentIndex(), index) << x;
    }
}

TEST_F(HorizontalSwapperTest, InitializePlacesTheContentWhereTheWalkKeepsTheIndex) {
    auto& swapper = Add<HorizontalDynamicScrollSwapper>();
    // First, second, a middle and the last cell. Index 9 with offsets of 20 and 30 puts the
    // content at -(980 + 50) = -1030.
    for (std::int32_t index : {0, 1, 9, 49}) {
        swapper.Initialize(50, 10, kPoolRows, index, 20, 30, 100);
        reports.clear();
        swapper.Scrolled({});
        EXPECT_EQ(reports, std::vector<std::int32_t>{0}) << index;
        EXPECT_EQ(swapper.CurrentIndex(), index);
    }
    swapper.MoveToStart();
    EXPECT_EQ(swapper.CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(scene.scroll->HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Client::Widgets
