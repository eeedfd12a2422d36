/*
 * Checks rectangle layout through the screen area that results, mostly against one 400 x 200
 * parent spanning (100, 100) to (500, 300). Each test sets anchors, pivot, position or size, then
 * compares world corners or reads the derived values back. The expected numbers follow from that
 * parent area, so moving or resizing the parent changes nearly all of them.
 */
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// Compares just two opposite corners, index 0 as lower left and index 2 as upper right, which is
// enough for an area that is not rotated. The tolerance absorbs float error from the matrix
// products.
void ExpectWorldArea(const RectTransform& rect, Rect expected) {
    auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, expected.XMin(), 1e-3f);
    EXPECT_NEAR(corners[0].y, expected.YMin(), 1e-3f);
    EXPECT_NEAR(corners[2].x, expected.XMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, expected.YMax(), 1e-3f);
}

// Counts the size changes its rectangle reports.
class SizeWatcher : public Component, public IRectTransformDimensionsListener {
  public:
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};

class RectTransformTest : public testing::UiFixture {
  protected:
    // A 400 x 200 parent whose lower-left corner is at (100, 100) on the screen.
    RectTransform& parent = CreateRect("Parent", canvasRect, {100, 100, 400, 200});
};

// The five vectors are the arguments of SetLayout in its order. The expected area is x, y, width
// and height on the screen.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedOnScreen;
};

class AnchoredLayout : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchoredLayout, PlacesTheChildInItsParent) {
    const AnchorCase& c = GetParam();
    RectTransform& child = CreateUiObject("Child", &parent);
    child.SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_EQ(child.GetRect().Size(), c.expectedOnScreen.Size());
    // The local rectangle is measured from the pivot, so a width of 100 with pivot 0.5 starts at x
    // = -50.
    EXPECT_NEAR(child.GetRect().x, -c.pivot.x * c.expectedOnScreen.width, 1e-4f);
    ExpectWorldArea(child, c.expectedOnScreen);
}

// The size is the anchor span plus sizeDelta, and the pivot is placed from the anchors.
// UpperRight: the parent corner (500, 300) less (10, 20) is (490, 280), less the size is (390,
// 230). Stretched: 400 - 20 and 200 - 40 give 380 x 160, centred. TopBar: the top is 300 - 10 =
// 290, so the bottom is 240. MiddleHalf: half of 400 starts at x = 200, plus 5.
INSTANTIATE_TEST_SUITE_P(
    AnchorsAndPivots, AnchoredLayout,
    ::testing::Values(
        AnchorCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        AnchorCase{"LowerLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 120, 100, 50}},
        AnchorCase{"UpperRight", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 230, 100, 50}},
        AnchorCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120, 380, 160}},
        AnchorCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}, {100, 240, 400, 50}},
        AnchorCase{"MiddleHalf", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, 0}, {205, 100, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, NestedRectFollowsItsParentWhenTheParentChanges) {
    RectTransform& child = CreateUiObject("Child", &parent);
    child.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    RectTransform& corner = CreateUiObject("Corner", &child);
    corner.SetLayout({1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50});
    // The child's right edge is at 110 + 380 = 490, and the corner piece of width 50 ends there,
    // so it starts at 440.
    ExpectWorldArea(corner, {440, 120, 50, 50});

    parent.SetSizeDelta({600, 300});  // grows from its lower-left pivot
    ExpectWorldArea(child, {110, 120, 580, 260});
    // The child now ends at 110 + 580 = 690, which moves the corner piece to 640 although its own
    // layout was not touched.
    ExpectWorldArea(corner, {640, 120, 50, 50});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(0, 0));

    parent.SetPivot({1, 1});  // the parent now hangs from (100, 100)
    // The parent covers (-500, -200) to (100, 100). The child's inset of 10 and 20 puts its
    // lower-right corner at (90, -180), and the corner piece starts 50 to the left of that.
    ExpectWorldArea(corner, {40, -180, 50, 50});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsAreAnotherViewOfPositionAndSize) {
    RectTransform& child = CreateUiObject("Child", &parent);
    child.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    // The width is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    ExpectWorldArea(child, {110, 120, 360, 140});

    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 30);
    child.SetInsetAndSizeFromParentEdge(RectEdge::Left, 15, 60);
    // Top edge: 300 - 5 = 295, less the height of 30 gives 265. Left edge: 100 + 15 = 115.
    ExpectWorldArea(child, {115, 265, 60, 30});
    child.SetSizeWithCurrentAnchors(Axis::Horizontal, 80);
    EXPECT_EQ(child.GetRect().width, 80);
}

TEST_F(RectTransformTest, LocalAndWorldPositionSetTheAnchoredPosition) {
    RectTransform& child = CreateRect("Child", parent, {0, 0, 10, 10});
    child.SetPosition({150, 160, 0});
    EXPECT_EQ(child.AnchoredPosition(), Vector2(50, 60));
    child.SetLocalPosition({-190, -90, 3});  // from the parent's pivot, its lower-left corner
    EXPECT_EQ(child.LocalPosition().z, 3);
    // The parent's pivot is at (100, 100), so local (-190, -90) is world (-90, 10).
    ExpectWorldArea(child, {-90, 10, 10, 10});
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {300, 200});
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(200, 100));  // from the pivot at the lower-left corner
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent, {100, 100}));
    // x = 500 is exactly the right edge, which does not belong to the rectangle, while the
    // lower-left corner above does.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent, {500, 150}));

    // After a quarter turn the parent covers x from -100 to 100 and y from 100 to 500.
    parent.SetLocalEulerAngles({0, 0, 90});  // turned around its lower-left corner
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent, {50, 150}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent, {300, 150}));
    parent.SetLocalEulerAngles({90, 0, 0});  // edge-on
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {100, 100}));
}

TEST_F(RectTransformTest, KeepsItsAnchoredPositionUnderANewParent) {
    RectTransform& other = CreateRect("Other", canvasRect, {600, 600, 200, 200});
    RectTransform& child = CreateUiObject("Child", &parent);
    child.SetLayout({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    child.SetParent(&other, false);
    // The same layout now counts from the other parent's upper-right corner (800, 800): less 10 is
    // 790, less the size of 20 is 770.
    ExpectWorldArea(child, {770, 770, 20, 20});
    child.SetParent(&parent, true);  // keeps its place on the screen instead
    ExpectWorldArea(child, {770, 770, 20, 20});
    // The pivot stays at (790, 790) on the screen, and the anchor is now at (500, 300), which
    // leaves (290, 490).
    EXPECT_EQ(child.AnchoredPosition(), Vector2(290, 490));
}

TEST_F(RectTransformTest, CopyFromATemplateIsPlacedInItsNewParent) {
    auto prefab = GameObject::CreateTemplate("Badge");
    RectTransform& rect = prefab->AddComponent<RectTransform>();
    rect.SetLayout({1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30});
    GameObject& copy = Instantiate(*prefab, &parent);
    // The anchor is the parent's lower-right corner (500, 100), so the copy ends at x = 495 and
    // starts at 465. The reference cast throws if the copy's transform is not a RectTransform.
    ExpectWorldArea(dynamic_cast<RectTransform&>(copy.GetTransform()), {465, 105, 30, 30});
}

TEST_F(RectTransformTest, DimensionListenersHearEachChangeOfSizeOnce) {
    RectTransform& child = CreateUiObject("Child", &parent);
    child.SetLayout({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 40});
    // The watcher is added after the layout is set, so that first change of size is not in its
    // count.
    auto& watcher = child.GetGameObject().AddComponent<SizeWatcher>();
    child.SetAnchoredPosition({5, 5});
    EXPECT_EQ(watcher.changes, 0);
    parent.SetSizeDelta({300, 200});  // the child stretches with the width
    EXPECT_EQ(watcher.changes, 1);
    // Both vertical anchors are 0, so the child's height is its own 40 whatever the parent's
    // height is.
    parent.SetSizeDelta({300, 100});  // the height does not reach it
    EXPECT_EQ(watcher.changes, 1);
    child.SetSizeDelta({0, 50});
    EXPECT_EQ(watcher.changes, 2);
}

TEST_F(RectTransformTest, RootCanvasCoversTheDisplayInScreenPixels) {
    ExpectWorldArea(canvasRect, {0, 0, 1080, 1920});
    canvas.SetScaleFactor(2);
    // Local size is the display divided by the scale factor, 1080 / 2 by 1920 / 2, while the area
    // in pixels stays the same. Children keep their canvas units and so double on the screen.
    EXPECT_EQ(canvasRect.GetRect().Size(), Vector2(540, 960));
    ExpectWorldArea(canvasRect, {0, 0, 1080, 1920});
    ExpectWorldArea(parent, {200, 200, 800, 400});
    Display::SetSize({720, 1280});
    ExpectWorldArea(canvasRect, {0, 0, 720, 1280});
    EXPECT_THROW(Display::SetSize({0, 10}), ArgumentError);
    EXPECT_THROW(canvas.SetScaleFactor(0), ArgumentError);
}

TEST_F(RectTransformTest, UiComponentsNeedARectTransform) {
    GameObject& plain = GameObject::Create("Plain");
    EXPECT_THROW(RequireRectTransform(plain.GetTransform()), InvalidOperationError);
}

}  // namespace
}  // namespace engine::ui
