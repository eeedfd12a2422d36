/*
 * Checks the layout groups, the content size fitter and wrapped text by building small trees under
 * a canvas, laying them out and comparing the resulting rectangles. A layout is run either at once
 * with ForceRebuildLayoutImmediate or by Step, which goes through the marks and the end of the
 * frame. Expected areas are measured from the parent's lower-left corner with y upwards, so
 * elements stacked from the top have falling y values.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// The child's area relative to its parent's lower-left corner.
Rect AreaInParent(const RectTransform& child) {
    // The child must sit under a RectTransform: the cast result is used without a check.
    auto* parent = dynamic_cast<RectTransform*>(child.Parent());
    Vector3 origin = parent->TransformPoint(parent->GetRect().Min());
    // Corner 0 is the bottom left and corner 2 the top right. The differences are taken in world
    // units, so they equal local sizes only while nothing above is rotated or scaled.
    auto corners = child.GetWorldCorners();
    return {corners[0].x - origin.x, corners[0].y - origin.y, corners[2].x - corners[0].x,
            corners[2].y - corners[0].y};
}

void ExpectArea(const RectTransform& child, Rect expected) {
    Rect actual = AreaInParent(child);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << child.Name();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << child.Name();
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << child.Name();
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << child.Name();
}

class LayoutTest : public testing::UiFixture {
  protected:
    // Each child asks for a height of 20 to 30, so the tests vary only the widths.
    RectTransform& AddChild(RectTransform& parent, const std::string& name, float minWidth,
                            float preferredWidth) {
        RectTransform& child = CreateUiObject(name, &parent);
        auto& element = child.GetGameObject().AddComponent<LayoutElement>();
        element.SetMinWidth(minWidth);
        element.SetPreferredWidth(preferredWidth);
        element.SetMinHeight(20);
        element.SetPreferredHeight(30);
        return child;
    }

    RectTransform& row = CreateRect("Row", canvasRect, {100, 100, 500, 100});
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingAndSpacing) {
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 20, 5, 5});
    group.SetSpacing(10);
    group.SetChildForceExpandWidth(false);
    RectTransform& a = AddChild(row, "A", 50, 100);
    RectTransform& b = AddChild(row, "B", 50, 50);
    RectTransform& c = AddChild(row, "C", 50, 80);

    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The sum is 280, which leaves 220 of the row's 500 units spare; the minimum below comes to
    // 200.
    EXPECT_EQ(group.PreferredWidth(), 10 + 100 + 10 + 50 + 10 + 80 + 20);
    EXPECT_EQ(group.MinWidth(), 10 + 50 + 10 + 50 + 10 + 50 + 20);
    EXPECT_EQ(group.PreferredHeight(), 5 + 30 + 5);
    // Heights fill the row inside the padding (force-expand height), from the top.
    ExpectArea(a, {10, 5, 100, 90});
    // B starts after the left padding, A and one gap: 10 + 100 + 10 = 120.
    ExpectArea(b, {120, 5, 50, 90});
    ExpectArea(c, {180, 5, 80, 90});

    group.SetChildAlignment(TextAnchor::MiddleCenter);  // the spare 220 units split on both sides
    group.SetChildForceExpandHeight(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Half of the spare 220 shifts A from 10 to 120. Vertically 90 units remain inside the
    // padding, so a height of 30 leaves 60 spare, and 5 + 30 = 35.
    ExpectArea(a, {120, 35, 100, 30});

    group.SetChildForceExpandWidth(true);  // the spare width goes to the children instead
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Each of the three children grows by 220 / 3, about 73.3, so B follows a widened A and starts
    // at about 193.3.
    ExpectArea(b, {10 + 100 + 220.0f / 3 + 10, 35, 50 + 220.0f / 3, 30});

    // The width is 240, between the minimum of 200 and the preferred 280, so each child gets half
    // of its own range: A 50 + 25 = 75, B stays at 50, C 50 + 15 = 65. With padding and gaps that
    // fills the 240 exactly.
    row.SetSizeDelta({10 + 50 + 10 + 50 + 10 + 50 + 20 + 40, 100});  // halfway between minimum and preferred
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectArea(a, {10, 35, 75, 30});
    ExpectArea(c, {10 + 75 + 10 + 50 + 10, 35, 65, 30});
}

TEST_F(LayoutTest, VerticalGroupLeavesOutIgnoredAndInactiveChildren) {
    RectTransform& column = CreateRect("Column", canvasRect, {0, 0, 200, 500});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(15);
    group.SetChildForceExpandHeight(false);
    RectTransform& first = AddChild(column, "First", 10, 10);
    RectTransform& ignored = AddChild(column, "Ignored", 10, 10);
    ignored.GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Anchors and pivot at zero make the anchored position the lower-left corner, so an untouched
    // element reads back as {7, 7, 5, 5}.
    ignored.SetLayout({0, 0}, {0, 0}, {0, 0}, {7, 7}, {5, 5});
    AddChild(column, "Hidden", 10, 10).GetGameObject().SetActive(false);
    RectTransform& second = AddChild(column, "Second", 10, 10);

    Step();  // every root canvas is laid out at the end of the frame
    // First hangs from the top, 500 - 30 = 470, and Second follows one gap below, 470 - 15 - 30 =
    // 425. The children between them take neither height nor spacing.
    ExpectArea(first, {0, 470, 200, 30});
    ExpectArea(second, {0, 425, 200, 30});
    ExpectArea(ignored, {7, 7, 5, 5});
    EXPECT_EQ(group.PreferredHeight(), 30 + 15 + 30);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform& grid = CreateRect("Grid", canvasRect, {0, 0, 400, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 50});
    group.SetSpacing({10, 5});
    group.SetPadding({4, 0, 6, 0});
    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&CreateUiObject("Cell" + std::to_string(i), &grid));

    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // A column step is 110 (cell and gap) and a row step 55. Cell 2 is two steps right of the
    // padding, and cell 3 wraps to the second row.
    ExpectArea(*cells[0], {4, 400 - 6 - 50, 100, 50});
    ExpectArea(*cells[2], {4 + 220, 400 - 6 - 50, 100, 50});
    ExpectArea(*cells[3], {4, 400 - 6 - 105, 100, 50});
    // The last column and the last row have no gap after them, hence the subtracted 10 and 5.
    EXPECT_EQ(group.PreferredWidth(), 4 + 3 * 110 - 10);
    EXPECT_EQ(group.PreferredHeight(), 6 + 2 * 55 - 5);

    group.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Filling now runs leftwards: cell 0 takes the rightmost of the three columns and cell 4 the
    // middle one of the second row, while the block of cells stays where it was.
    ExpectArea(*cells[0], {4 + 220, 400 - 6 - 50, 100, 50});
    ExpectArea(*cells[4], {4 + 110, 400 - 6 - 105, 100, 50});

    group.SetConstraint(GridLayoutGroup::Constraint::Flexible);  // as many columns as the width holds: 3
    group.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    // Inside the left padding 246 units remain, and (246 + 10) / 110 is 2.3, so two columns fit.
    // Five cells then need three rows, and cell 2 opens the second.
    grid.SetSizeDelta({250, 400});  // now 2
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ExpectArea(*cells[2], {4, 400 - 6 - 105, 100, 50});
    EXPECT_EQ(group.MinHeight(), 6 + 3 * 55 - 5);
}

TEST_F(LayoutTest, ContentSizeFitterSizesAListToItsRows) {
    RectTransform& content = CreateUiObject("Content", &canvasRect);
    // Anchored along the whole top edge with the pivot on it: the width follows the canvas, and a
    // change of height grows the element downwards.
    content.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 10, 10});
    group.SetSpacing(5);
    auto& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        AddChild(content, "Row" + std::to_string(i), 10, 10);

    Step();
    // The four rows at their preferred height give 155; with the minimum heights below it is 115.
    EXPECT_EQ(content.GetRect().height, 10 + 4 * 30 + 3 * 5 + 10);
    EXPECT_EQ(content.GetRect().width, 1080);  // the unfitted axis keeps its anchors

    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    EXPECT_EQ(content.GetRect().height, 10 + 4 * 20 + 3 * 5 + 10);
}

TEST_F(LayoutTest, WrappedTextGetsTheHeightOfItsLinesAtTheWidthItWasGiven) {
    RectTransform& column = CreateRect("Column", canvasRect, {0, 0, 200, 600});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    auto& label = CreateUiObject("Label", &column).GetGameObject().AddComponent<Text>();
    label.SetFontSize(20);  // 10 units a character, lines 24 high
    label.SetText("aaaa bbbb cccc dddd eeee");

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The text has 24 characters, 240 units on one line. The column's 200 units hold the first
    // four words (19 characters, 190 units), so the fifth wraps and the height is 2 * 24 = 48.
    EXPECT_EQ(label.PreferredWidth(), 240);
    ExpectArea(label.GetRectTransform(), {0, 600 - 48, 200, 48});
    EXPECT_EQ(label.LineCount(), 2);

    // A fitter resizes a label to its text at once when asked.
    label.SetText("short");
    auto& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Called directly, without a rebuild: five characters of 10 units make 50.
    fitter.SetLayoutHorizontal();
    EXPECT_EQ(label.GetRectTransform().GetRect().width, 50);
}

}  // namespace
}  // namespace engine::ui
