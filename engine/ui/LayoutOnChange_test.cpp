/*
 * Checks that the layout done at the end of a frame ends where a rebuild of the whole canvas
 * would. A fixture builds and settles one tree of nested groups, texts and a side panel; each
 * entry in a table of changes then runs as its own test, which steps a frame, records the world
 * corners, forces the full rebuild and compares. Two further tests count layout passes through
 * probe components: idle frames and repeated values must cost none, and an object outside the
 * canvas is not laid out until it is moved under it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Display.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// Characters as wide as a share of the size that grows with the font's name and with each fallback the font
// has, so that a font change or a fallback arriving changes every measure.
class FontAwareMetrics : public ITextMetrics {
  public:
    float Advance(const Font* font, float fontSize, char16_t, bool bold) const override {
        // "Serif" without fallbacks has a share of 0.05 * 5 = 0.25, so size 40 advances 10, or 15
        // in bold. One fallback font raises the share to 0.3 and the advance to 12.
        float share =
            font ? 0.05f * static_cast<float>(font->Name().size() + font->FallbackFonts().size()) : 0.5f;
        return fontSize * share * (bold ? 1.5f : 1.0f);
    }
    float LineHeight(const Font*, float fontSize) const override { return fontSize * 1.25f; }
};

// A layout element with no opinion that counts the layout passes over its object.
class PassCounter : public Component, public ILayoutElement {
  public:
    int passes = 0;
    // Counted in the horizontal step alone, so that one rebuild, which runs both axes, adds 1 and
    // not 2.
    void CalculateLayoutInputHorizontal() override { ++passes; }
    float MinWidth() const override { return -1; }
    float PreferredWidth() const override { return -1; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }
};

// A window as the game builds one: a column sized to its content by a fitter, holding a wrapped title, a row
// of an icon, a flexible label and a badge sized by its sprite, a grid of cells and a footer with a stretched
// caption; beside it a panel with its own column.
class LayoutOnChangeTest : public testing::UiFixture {
  public:
    LayoutOnChangeTest() {
        // Set anew for each test, since the "TextMetrics" change below replaces the metrics with
        // null.
        TextMetrics::Set(std::make_shared<FontAwareMetrics>());
        // The height can start at 0, as the fitter sets it from the content. Of the width of 640,
        // the padding of 20 on the left and right leaves 600 for the children.
        window.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {640, 0});
        windowColumn.SetPadding({20, 20, 30, 30});
        windowColumn.SetSpacing(12);
        windowColumn.SetChildForceExpandHeight(false);
        windowFitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        title.SetFont(font);
        title.SetFontSize(40);
        title.SetText("A title long enough to wrap over <b>two</b> lines");

        rowGroup.SetSpacing(8);
        rowGroup.SetChildForceExpandWidth(false);
        rowGroup.SetChildForceExpandHeight(false);
        Element(icon).SetPreferredWidth(80);
        Element(icon).SetPreferredHeight(80);
        label.SetFont(font);
        label.SetFontSize(30);
        label.SetText("Label");
        Element(label.GetRectTransform()).SetFlexibleWidth(1);
        badge.SetSprite(std::make_shared<Sprite>("Badge", nullptr, Rect{0, 0, 48, 64}));

        gridGroup.SetCellSize({90, 60});
        gridGroup.SetSpacing({10, 10});
        for (int i = 0; i < 5; ++i)
            cells.push_back(&CreateUiObject("Cell" + std::to_string(i), &grid));
        // A LayoutElement's priority of 1 outranks a layout group's 0, so the grid's preferred
        // height is 130 whatever its cells would need.
        Element(grid).SetPreferredHeight(130);

        Element(footer).SetPreferredHeight(100);
        // Stretched between the footer's corners and 20 smaller on each axis, which leaves a
        // margin of 10 on every side.
        caption.GetRectTransform().SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
        caption.SetText("OK");

        side.SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0});
        sideColumn.SetChildForceExpandHeight(false);
        Element(sideItem).SetPreferredHeight(70);
        // Two frames let the layout settle, so that a test starts with no change pending and its
        // pass counts hold still until it makes one.
        Step();
        Step();
    }

    // Reuses the object's element if it has one, so a change that names the icon or the footer
    // alters the element set up in the constructor instead of adding a second.
    static LayoutElement& Element(RectTransform& rect) {
        LayoutElement* element = rect.GetGameObject().GetComponent<LayoutElement>();
        return element ? *element : rect.GetGameObject().AddComponent<LayoutElement>();
    }
    template <class T>
    static T& Add(RectTransform& rect) {
        return rect.GetGameObject().AddComponent<T>();
    }

    using testing::UiFixture::canvasRect;

    // Every rectangle under the canvas, as world corners, in hierarchy order.
    std::vector<std::array<Vector3, 4>> Rectangles() const {
        std::vector<std::array<Vector3, 4>> corners;
        // World corners include the placement of every ancestor, so a parent left in the wrong
        // place shows in the rectangles below it too.
        for (RectTransform* rect : canvasRect.GetGameObject().GetComponentsInChildren<RectTransform>(true))
            corners.push_back(rect->GetWorldCorners());
        return corners;
    }

    // Members are initialized in the order of their declaration: a parent has to be declared
    // before its children and an object before the components that refer to it. The order also
    // decides the order of siblings, and with it the places the groups give them.
    std::shared_ptr<Font> font = std::make_shared<Font>("Serif");
    RectTransform& window = CreateUiObject("Window", &canvasRect);
    VerticalLayoutGroup& windowColumn = Add<VerticalLayoutGroup>(window);
    ContentSizeFitter& windowFitter = Add<ContentSizeFitter>(window);
    PassCounter& windowPasses = Add<PassCounter>(window);
    Text& title = Add<Text>(CreateUiObject("Title", &window));
    RectTransform& row = CreateUiObject("Row", &window);
    HorizontalLayoutGroup& rowGroup = Add<HorizontalLayoutGroup>(row);
    RectTransform& icon = CreateUiObject("Icon", &row);
    Text& label = Add<Text>(CreateUiObject("Label", &row));
    Image& badge = Add<Image>(CreateUiObject("Badge", &row));
    RectTransform& grid = CreateUiObject("Grid", &window);
    GridLayoutGroup& gridGroup = Add<GridLayoutGroup>(grid);
    std::vector<RectTransform*> cells;
    RectTransform& footer = CreateUiObject("Footer", &window);
    Text& caption = Add<Text>(CreateUiObject("Caption", &footer));

    RectTransform& side = CreateUiObject("Side", &canvasRect);
    VerticalLayoutGroup& sideColumn = Add<VerticalLayoutGroup>(side);
    PassCounter& sidePasses = Add<PassCounter>(side);
    RectTransform& sideItem = CreateUiObject("SideItem", &side);
};

// One change to the settled tree. A plain function pointer takes only lambdas without captures, so
// everything a change needs comes through the tree. The name becomes part of the test's name and
// must be unique and made of letters, digits or underscores.
struct Change {
    const char* name;
    void (*apply)(LayoutOnChangeTest& tree);
};

// Adds the parameter in a class of its own, so the tests that need no change can use the tree
// fixture directly.
class LayoutChangeTest : public LayoutOnChangeTest, public ::testing::WithParamInterface<Change> {};

TEST_P(LayoutChangeTest, TheEndOfTheFrameLaysOutWhatAFullRebuildWould) {
    GetParam().apply(*this);
    // This frame gets no help: a change that marks too little for layout leaves some rectangle
    // stale here, and the forced rebuild then moves it.
    Step();
    const auto afterTheFrame = Rectangles();
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvasRect);
    const auto fullRebuild = Rectangles();
    // Stops the test here on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(afterTheFrame.size(), fullRebuild.size());
    for (size_t i = 0; i < fullRebuild.size(); ++i)
        for (size_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(afterTheFrame[i][corner], fullRebuild[i][corner])
                << "rectangle " << i << ", corner " << corner;
}

using Tree = LayoutOnChangeTest;
// Each entry meets a newly built tree, as the fixture is constructed once per test, so the changes
// do not add up and their order has no effect.
const Change kChanges[] = {
    {"Size",
     [](Tree& t) {
         // The column's children lose 120 of their width, going from 600 to 480. The height of 0
         // overwrites what the fitter had set, and the frame has to restore it.
         t.window.SetSizeDelta({520, 0});
     }},
    {"Anchor",
     [](Tree& t) {
         // Moves the x anchors apart, to 0.2 and 0.5, so that the window's width takes in a share
         // of the canvas's.
         t.window.SetAnchorMin({0.2f, 0.5f});
     }},
    {"Pivot",
     [](Tree& t) {
         t.window.SetPivot({0, 1});
     }},
    {"SideAnchors",
     [](Tree& t) {
         t.side.SetAnchorMax({0.5f, 1});
     }},
    {"Text",
     [](Tree& t) {
         // At size 30 a character advances 7.5, so these 68 come to 510, more than the 504 that
         // the icon (80) and two gaps of 8 leave of the row's 600, even before the badge takes its
         // part.
         t.label.SetText("A label much longer now, long enough to wrap over two or three lines");
     }},
    {"RichTextOff", [](Tree& t) { t.title.SetRichText(false); }},
    {"Font", [](Tree& t) { t.label.SetFont(std::make_shared<Font>("A much wider face")); }},
    {"FallbackFontArrives", [](Tree& t) { t.font->AddFallbackFont(std::make_shared<Font>("Fallback")); }},
    {"FontSize", [](Tree& t) { t.title.SetFontSize(56); }},
    {"WordWrappingOff", [](Tree& t) { t.title.SetWordWrapping(false); }},
    {"BestFit",
     [](Tree& t) {
         // Nothing places the caption but its anchors, as the footer has no layout group. A line
         // at size 200 is 250 high, while a footer of 100 leaves the caption 80.
         t.caption.SetBestFit(0.5f);
         t.caption.SetFontSize(200);
     }},
    {"TextMetrics", [](Tree&) { TextMetrics::Set(nullptr); }},
    {"ChildAdded", [](Tree& t) { Tree::Element(CreateUiObject("New", &t.row)).SetPreferredWidth(120); }},
    {"ChildRemoved", [](Tree& t) { Destroy(t.icon.GetGameObject()); }},
    {"ChildDisabled", [](Tree& t) { t.badge.GetGameObject().SetActive(false); }},
    {"ChildReordered", [](Tree& t) { t.icon.SetAsLastSibling(); }},
    {"ChildMovedToAnotherGroup", [](Tree& t) { t.cells[0]->SetParent(&t.side, false); }},
    {"DrivenChildMoved",
     [](Tree& t) {
         // The row decides where the icon goes, so the frame has to bring it back to its place.
         t.icon.SetAnchoredPosition({300, -300});
     }},
    {"GroupDisabled", [](Tree& t) { t.rowGroup.SetEnabled(false); }},
    {"FitterDisabled", [](Tree& t) { t.windowFitter.SetEnabled(false); }},
    {"ElementDisabled", [](Tree& t) { Tree::Element(t.icon).SetEnabled(false); }},
    {"ElementAdded", [](Tree& t) { Tree::Element(*t.cells[1]).SetPreferredHeight(500); }},
    {"ElementIgnoresLayout", [](Tree& t) { Tree::Element(t.icon).SetIgnoreLayout(true); }},
    {"PreferredSize", [](Tree& t) { Tree::Element(t.footer).SetPreferredHeight(160); }},
    {"Spacing", [](Tree& t) { t.windowColumn.SetSpacing(40); }},
    {"Padding",
     [](Tree& t) {
         // Left, right, top and bottom, so the row needs 60 more across and 20 more down.
         t.rowGroup.SetPadding({30, 30, 10, 10});
     }},
    {"ChildControl", [](Tree& t) { t.rowGroup.SetChildControlHeight(false); }},
    {"GridCellSize",
     [](Tree& t) {
         // Five cells of 90 with four gaps of 10 take 490 of the 600 across; at 200 each they
         // would need 1040 and no longer fit side by side.
         t.gridGroup.SetCellSize({200, 40});
     }},
    {"GridConstraint",
     [](Tree& t) {
         // Two properties change before the frame ends, and one layout has to account for both.
         t.gridGroup.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
         t.gridGroup.SetConstraintCount(1);
     }},
    {"FitMode", [](Tree& t) { t.windowFitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize); }},
    {"SpriteOfOtherSize",
     [](Tree& t) {
         // The width grows from 48 to 96 while the height shrinks from 64 to 30, so the two axes
         // change in opposite directions.
         t.badge.SetSprite(std::make_shared<Sprite>("Big", nullptr, Rect{0, 0, 96, 30}));
     }},
    {"DisplaySize",
     [](Tree&) {
         // Touches no object of the tree; the new size has to reach it by way of the canvas.
         Display::SetSize({720, 1280});
     }},
    {"CanvasScaler",
     [](Tree& t) {
         auto& scaler = Tree::Add<CanvasScaler>(t.canvasRect);
         scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
         scaler.SetReferenceResolution({720, 1280});
     }},
    {"ObjectActivated",
     [](Tree& t) {
         // The height changes while the footer is inactive, and the footer is active again before
         // the frame ends, so its final state must be picked up although it looks no different in
         // activity.
         t.footer.GetGameObject().SetActive(false);
         Tree::Element(t.footer).SetPreferredHeight(40);
         t.footer.GetGameObject().SetActive(true);
     }},
};

// Names the tests after the entries, so that a failure reads as ".../Spacing" and not as an index.
INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutOnChangeTest, AFrameInWhichNothingChangedLaysNothingOut) {
    // The constructor has already run passes, so the counts are compared with these and not with
    // 0.
    const int windowBefore = windowPasses.passes, side = sidePasses.passes;
    Steps(3);
    EXPECT_EQ(windowPasses.passes, windowBefore);
    EXPECT_EQ(sidePasses.passes, side);

    // A change lays out its own root (and once more to confirm what moved), not the panel beside it.
    label.SetText("Another label");
    // Three frames leave room for the confirming pass and would expose a layout that keeps marking
    // itself again.
    Steps(3);
    EXPECT_GE(windowPasses.passes, windowBefore + 1);
    EXPECT_LE(windowPasses.passes, windowBefore + 2);
    EXPECT_EQ(sidePasses.passes, side);

    // Setting what is already set changes nothing.
    const int settled = windowPasses.passes;
    label.SetText("Another label");
    title.SetFontSize(40);
    rowGroup.SetSpacing(8);
    // Reads back the height the fitter has set, so this is the present size and not the {640, 0}
    // of the constructor.
    window.SetSizeDelta(window.SizeDelta());
    Step();
    EXPECT_EQ(windowPasses.passes, settled);
}

TEST_F(LayoutOnChangeTest, AnElementOutsideEveryCanvasIsLeftToItself) {
    // Created without a parent, it has no canvas above it for the end of the frame to start from,
    // so even the padding change leads to no pass.
    RectTransform& loose = CreateUiObject("Loose");
    auto& column = loose.GetGameObject().AddComponent<VerticalLayoutGroup>();
    PassCounter& passes = loose.GetGameObject().AddComponent<PassCounter>();
    RectTransform& child = CreateUiObject("Child", &loose);
    column.SetPadding({10, 10, 10, 10});
    Step();
    EXPECT_EQ(passes.passes, 0);
    // The child still has its initial size here; a different one later shows that the column has
    // really sized it, beyond the pass being counted.
    const Vector2 before = child.SizeDelta();

    // Moved under the canvas, it is laid out with it.
    loose.SetParent(&canvasRect, false);
    Step();
    EXPECT_EQ(passes.passes, 1);
    EXPECT_NE(child.SizeDelta(), before);
}

}  // namespace
}  // namespace engine::ui
