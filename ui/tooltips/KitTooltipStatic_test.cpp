/*
 * Shows static tooltips on a headless canvas and checks where the bubble and arrow land and which
 * content they carry. The fixture builds one template and puts a copy of it on the canvas. A test
 * fills a data object with the point, side, bounds and content callback, calls Show, and reads the
 * rectangles and objects straight after it, with no frames stepped in between. Several Show calls
 * can go to the same tooltip, so the checks also cover what a new request leaves of the one
 * before.
 */
#include "ui/tooltips/KitTooltipStatic.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/errors/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/testing/UiFixture.h"
#include "ui/tooltips/KitTooltipTemplates.h"

namespace Orvanta::UI::Tooltips {
namespace {

using engine::Rect;
using engine::Vector2;

// A content of its own kind, for templates.
class BadgeContent : public engine::Component {
  public:
    // Set by a test's ContentInit on the copy, which shows that the callback ran.
    int filled = 0;
};

// Text metrics of the headless model: 0.5 x the font size per character, 1.2 x per line. With the settings
// below, "Hello" makes a body of 100 + 2 x 36 by 48 + 2 x 28.
constexpr float kBodyWidth = 172;
// 48 + 56 = 104, from the default font size 40 and vertical padding 28; changing those defaults
// moves the expected positions below.
constexpr float kBodyHeight = 104;
// The height of the default arrowSize; the body's edge stays this far from the point, which leaves
// room for the arrow.
constexpr float kArrowHeight = 26;
// How far the arrow's middle may move from the body's middle before its 44 wide base would pass
// the body's side: (172 - 44) / 2 = 64.
constexpr float kArrowReach = (kBodyWidth - 44) / 2;

// Holds the template and one live tooltip under canvasRect, made anew for each test.
class KitTooltipStaticTest : public engine::ui::testing::UiFixture {
  protected:
    KitTooltipStaticTest() {
        // Settings without sprites or font keep the sizes to the numbers in the settings, which
        // the constants above repeat.
        prefab = BuildKitTooltipTemplate<KitTooltipStatic>("Tooltip", KitTooltipTemplateSettings{});
        // Instantiating the component copies its whole object; tooltip points at the component on
        // the copy, not on the prefab.
        tooltip = &engine::Instantiate(*prefab->GetComponent<KitTooltipStatic>(), &canvasRect);
    }

    // Leaves ContentTemplate unset, so the text goes to the tooltip's own default content unless a
    // test sets a template afterwards.
    static KitTooltipDynamicData<KitTooltipLocalizedTextContent> Hello(
        Vector2 point, PreferredPosition position = PreferredPosition::Any,
        engine::ui::RectTransform* bounds = nullptr) {
        KitTooltipDynamicData<KitTooltipLocalizedTextContent> data;
        data.WorldPoint = point;
        data.Position = position;
        data.Bounds = bounds;
        data.ContentInit = [](KitTooltipLocalizedTextContent& content) { content.SetText("Hello"); };
        return data;
    }

    // A template object with a BadgeContent, 80 x 80 in the body's layout.
    BadgeContent& BadgeTemplate(const std::string& name) {
        // The vector owns the template, so a Ref to it in the request's data stays valid for the
        // whole test. The reference taken next is to the object itself and survives growth of the
        // vector.
        templates.push_back(engine::GameObject::CreateTemplate(name));
        engine::GameObject& object = *templates.back();
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        // The body's layout group sizes its children by their preferred sizes, so these 80s decide
        // how large the bubble becomes around a copy.
        auto& element = object.AddComponent<engine::ui::LayoutElement>();
        element.SetPreferredWidth(80);
        element.SetPreferredHeight(80);
        return object.AddComponent<BadgeContent>();
    }

    engine::ui::RectTransform& Body() const { return *tooltip->bodyTransform; }
    engine::ui::RectTransform& Arrow() const { return *tooltip->arrowTransform; }
    // The object of the built-in text, which is switched off, not destroyed, while a copied
    // content is shown.
    engine::GameObject& DefaultObject() const { return tooltip->defaultContent->GetGameObject(); }

    std::shared_ptr<engine::GameObject> prefab;
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    KitTooltipStatic* tooltip = nullptr;
};

// One request and the placement expected from it, in canvas units.
struct PlacementCase {
    std::string name;
    std::optional<Rect> bounds;  // none: the tooltip's own rectangle, the whole canvas
    Vector2 point;
    PreferredPosition position;
    Vector2 body;  // the body's world position (its pivot: bottom centre above, top centre below)
    // The point's x less the body's x, limited to kArrowReach either way: for a point at 120 and a
    // body at 186, -66 becomes -64.
    float arrowX;  // the arrow's x in the body's space
    bool upper;
};

// The body is centred on the point and then pushed inside the area; the arrow slides back along
// the body towards the point as far as its reach allows.
TEST_F(KitTooltipStaticTest, TheBubbleStaysInsideItsAreaAndTheArrowKeepsPointingAtThePoint) {
    const Rect area{100, 100, 800, 1400};  // pivot in the middle, at y 800
    // Vertically the body's bottom stays at least one arrow height above the area's lower edge, on
    // either side of the point: below a point at 110 the top would be at 84, and is raised to 100
    // + 104 + 26 = 230. At the top, 1490 + 26 = 1516 is cut to 1500 - 104 = 1396. In the area 100
    // wide, the left limit 186 and the right limit 114 contradict each other, and the left one
    // wins.
    const PlacementCase cases[] = {
        {"above, in the open",
         area,
         {500, 800},
         PreferredPosition::Upper,
         {500, 800 + kArrowHeight},
         0,
         true},
        {"below, in the open",
         area,
         {500, 800},
         PreferredPosition::Lower,
         {500, 800 - kArrowHeight},
         0,
         false},
        {"near the left edge",
         area,
         {120, 800},
         PreferredPosition::Lower,
         {100 + kBodyWidth / 2, 774},
         -kArrowReach,
         false},
        {"in the top right corner",
         area,
         {890, 1490},
         PreferredPosition::Upper,
         {900 - kBodyWidth / 2, 1500 - kBodyHeight},
         kArrowReach,
         true},
        {"below, at the bottom",
         area,
         {500, 110},
         PreferredPosition::Lower,
         {500, 100 + kBodyHeight + kArrowHeight},
         0,
         false},
        {"above, under the bottom edge",
         area,
         {500, 90},
         PreferredPosition::Upper,
         {500, 100 + kArrowHeight},
         0,
         true},
        {"any, above the pivot: below", area, {500, 1000}, PreferredPosition::Any, {500, 974}, 0, false},
        {"any, below the pivot: above", area, {500, 600}, PreferredPosition::Any, {500, 626}, 0, true},
        {"any, level with the pivot: below", area, {500, 800}, PreferredPosition::Any, {500, 774}, 0, false},
        {"an area narrower than the bubble: the lower limit",
         Rect{100, 100, 100, 1400},
         {150, 800},
         PreferredPosition::Upper,
         {100 + kBodyWidth / 2, 826},
         150 - (100 + kBodyWidth / 2),
         true},
        {"no bounds: the tooltip's own rectangle",
         std::nullopt,
         {10, 1900},
         PreferredPosition::Any,
         {kBodyWidth / 2, 1874},
         -kArrowReach,
         false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::RectTransform* bounds = nullptr;
        // Without a value bounds stays null, and the tooltip falls back to its own rectangle,
        // which covers the 1080 x 1920 canvas.
        if (c.bounds) {
            bounds = &CreateRect("Bounds", canvasRect, *c.bounds);
            // PreferredPosition::Any compares the point with the area's pivot, so the pivot has to
            // be in the middle for the expected sides. The anchored position is then the area's
            // centre, (500, 800) for the common area.
            bounds->SetPivot({0.5f, 0.5f});
            bounds->SetAnchoredPosition(c.bounds->Center());
        }
        tooltip->Show(Hello(c.point, c.position, bounds));

        EXPECT_EQ(Body().GetRect().Size(), Vector2(kBodyWidth, kBodyHeight)) << "laid out before placing";
        EXPECT_FLOAT_EQ(Body().Position().x, c.body.x);
        EXPECT_FLOAT_EQ(Body().Position().y, c.body.y);
        // The pivot lies on the edge nearest the point: 0 is the bottom of a body above it, 1 the
        // top of a body below it.
        EXPECT_FLOAT_EQ(Body().Pivot().y, c.upper ? 0 : 1);
        EXPECT_FLOAT_EQ(Arrow().LocalPosition().x, c.arrowX);
        // The arrow is drawn pointing up, so it is turned half round when the body is above. The
        // absolute value accepts 180 and -180 alike.
        EXPECT_NEAR(std::abs(Arrow().LocalEulerAngles().z), c.upper ? 180 : 0, 1e-3);
        // The arrow sits on the edge facing the point: the body's bottom above it, its top below it.
        EXPECT_FLOAT_EQ(Arrow().Position().y, c.body.y);
        EXPECT_EQ(Arrow().AnchorMin().y, c.upper ? 0 : 1);
        if (bounds)
            engine::Destroy(bounds->GetGameObject());
    }
}

// Goes through text, a copied template, another template and no template on the same tooltip.
TEST_F(KitTooltipStaticTest, ATemplateReplacesTheTextAndTheTextComesBackWithoutOne) {
    tooltip->Show(Hello({540, 960}));
    EXPECT_TRUE(tooltip->GetGameObject().ActiveSelf());
    EXPECT_EQ(tooltip->Content(), &DefaultObject());
    EXPECT_EQ(tooltip->defaultContent->tmpText->GetText(), "Hello");

    KitTooltipDynamicData<BadgeContent> badge;
    badge.WorldPoint = {540, 960};
    badge.ContentTemplate = BadgeTemplate("Badge");
    BadgeContent* filled = nullptr;
    badge.ContentInit = [&](BadgeContent& content) {
        content.filled = 1;
        filled = &content;
    };
    tooltip->Show(badge);
    // Stops the test here if the callback never ran, since filled is dereferenced below.
    ASSERT_NE(filled, nullptr);
    EXPECT_NE(filled, badge.ContentTemplate.Get()) << "the copy is filled, not the template";
    EXPECT_EQ(tooltip->Content(), &filled->GetGameObject());
    EXPECT_EQ(filled->GetTransform().Parent(), tooltip->contentParent.Get());
    EXPECT_FALSE(DefaultObject().ActiveSelf());
    EXPECT_EQ(Body().GetRect().width, 80 + 2 * 36) << "the body fits the copy";
    // A Ref turns false once its object is destroyed, which lets the test notice the removal of
    // the copy after the next Show.
    engine::Ref<engine::GameObject> firstCopy = filled->GetGameObject();

    badge.ContentTemplate = BadgeTemplate("OtherBadge");
    badge.ContentInit = nullptr;  // shown as copied
    tooltip->Show(badge);
    EXPECT_FALSE(firstCopy) << "the earlier copy is destroyed";
    engine::Ref<engine::GameObject> secondCopy = tooltip->Content();
    // With no callback to hand out the copy, Content() is the way to reach it.
    EXPECT_NE(secondCopy.Get(), &DefaultObject());

    // No template: the default text again; an init for another class is not called on it.
    KitTooltipDynamicData<BadgeContent> noTemplate;
    bool called = false;
    // The default content is a KitTooltipLocalizedTextContent, not a BadgeContent, so there is
    // nothing this callback could be given.
    noTemplate.ContentInit = [&](BadgeContent&) { called = true; };
    tooltip->Show(noTemplate);
    EXPECT_FALSE(secondCopy);
    EXPECT_FALSE(called);
    EXPECT_TRUE(DefaultObject().ActiveSelf());
    EXPECT_EQ(tooltip->Content(), &DefaultObject());
    EXPECT_EQ(tooltip->defaultContent->tmpText->GetText(), "Hello") << "the text of the last text request";
}

// A template of the same class as the default text must still be copied, and the callback must
// reach the copy alone.
TEST_F(KitTooltipStaticTest, ATextTemplateIsFilledInPlaceOfTheDefaultText) {
    auto textPrefab = BuildKitTooltipTemplate<KitTooltipStatic>("Other", KitTooltipTemplateSettings{});
    KitTooltipDynamicData<KitTooltipLocalizedTextContent> data = Hello({540, 960});
    // Borrows the text content inside another tooltip's template; textPrefab keeps that object
    // alive until Show has copied it.
    data.ContentTemplate = textPrefab->GetComponent<KitTooltipStatic>()->defaultContent;
    tooltip->Show(data);
    auto* copy = tooltip->Content()->GetComponent<KitTooltipLocalizedTextContent>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tooltip->defaultContent.Get());
    EXPECT_EQ(copy->tmpText->GetText(), "Hello");
    EXPECT_EQ(tooltip->defaultContent->tmpText->GetText(), "");
}

// The object has no RectTransform, so the fallback area is missing and only a request with bounds
// can be placed.
TEST_F(KitTooltipStaticTest, WithoutBoundsATooltipOffARectangleCannotBePlaced) {
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    auto& lost = plain.AddComponent<KitTooltipStatic>();
    // The parts are borrowed from the fixture's tooltip, so the missing rectangle is the one
    // difference from a working tooltip.
    lost.bodyTransform = tooltip->bodyTransform;
    lost.arrowTransform = tooltip->arrowTransform;
    lost.contentParent = tooltip->contentParent;
    lost.defaultContent = tooltip->defaultContent;
    EXPECT_THROW(lost.Show(Hello({540, 960})), engine::InvalidOperationError);
    engine::ui::RectTransform& bounds = CreateRect("Bounds", canvasRect, {0, 0, 1080, 1920});
    // The same tooltip works after the failed call, once the request names an area.
    EXPECT_NO_THROW(lost.Show(Hello({540, 960}, PreferredPosition::Any, &bounds)));
}

}  // namespace
}  // namespace Orvanta::UI::Tooltips
