/*
 * Exercises the rectangle helpers on a small element under the fixture's canvas. The plain setters
 * run from a table of cases that compares a snapshot of the whole placement with an edited copy of
 * the earlier one, so a setter that disturbs another property is caught. The other tests work with
 * known positions, offsets and world corners, and pass null or destroyed rectangles where the
 * helpers accept them.
 */
#include "core/tools/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/testing/UiFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

// Everything a setter may change, to see that it changed only its own part.
struct Placement {
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Vector3 localPosition;

    static Placement Of(const RectTransform& rect) {
        // The values must follow the order of the fields: several share a type, so two swapped
        // ones would still compile.
        return {rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(),
                rect.SizeDelta(), rect.Pivot(),     rect.LocalPosition()};
    }
    // The defaulted comparison takes in each field, so one added above is compared too, and floats
    // must match exactly.
    bool operator==(const Placement&) const = default;
};

class RectTransformExtensionsTest : public engine::ui::testing::UiFixture {
  protected:
    // The base fixture is constructed before this member, so canvasRect exists when the parent is
    // made under it.
    RectTransformExtensionsTest() : parent(CreateRect("Parent", canvasRect, {100, 200, 400, 300})) {}

    // A 100 x 50 element anchored at the parent's lower-left corner, pivot in its middle.
    RectTransform& MakeElement() {
        RectTransform& rect = engine::ui::CreateUiObject("Element", &parent);
        // The arguments are anchor minimum, anchor maximum, pivot, anchored position and size
        // delta.
        rect.SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {100, 50});
        return rect;
    }

    RectTransform& parent;
};

TEST_F(RectTransformExtensionsTest, EachSetterChangesOnlyItsOwnPart) {
    // One row of the table: set runs the helper on the element, expect makes the same change to
    // the snapshot, and name labels a failure.
    struct Case {
        std::string name;
        std::function<void(RectTransform&)> set;
        std::function<void(Placement&)> expect;
    };
    // SetLocalX and SetLocalY are tested separately, because the loop below takes the local x and
    // y from the result and could not check them here.
    const Case cases[] = {
        {"SetAnchorMaxX", [](auto& r) { SetAnchorMaxX(r, 0.25f); }, [](auto& p) { p.anchorMax.x = 0.25f; }},
        {"SetAnchorMaxY", [](auto& r) { SetAnchorMaxY(r, 0.75f); }, [](auto& p) { p.anchorMax.y = 0.75f; }},
        {"SetAnchorMinX", [](auto& r) { SetAnchorMinX(r, 0.25f); }, [](auto& p) { p.anchorMin.x = 0.25f; }},
        {"SetAnchorMinY", [](auto& r) { SetAnchorMinY(r, 0.75f); }, [](auto& p) { p.anchorMin.y = 0.75f; }},
        {"SetAnchorMinMaxX", [](auto& r) { SetAnchorMinMaxX(r, 0.5f); },
         [](auto& p) { p.anchorMin.x = p.anchorMax.x = 0.5f; }},
        {"SetAnchorMinMaxY", [](auto& r) { SetAnchorMinMaxY(r, 1); },
         [](auto& p) { p.anchorMin.y = p.anchorMax.y = 1; }},
        {"SetAnchorPositionX", [](auto& r) { SetAnchorPositionX(r, 70); },
         [](auto& p) { p.anchoredPosition.x = 70; }},
        {"SetAnchorPositionY", [](auto& r) { SetAnchorPositionY(r, -30); },
         [](auto& p) { p.anchoredPosition.y = -30; }},
        {"SetWidth", [](auto& r) { SetWidth(r, 300); }, [](auto& p) { p.sizeDelta.x = 300; }},
        {"SetWidthDelta", [](auto& r) { SetWidthDelta(r, 300); }, [](auto& p) { p.sizeDelta.x = 300; }},
        {"SetHeight", [](auto& r) { SetHeight(r, 80); }, [](auto& p) { p.sizeDelta.y = 80; }},
        {"SetHeightDelta", [](auto& r) { SetHeightDelta(r, 80); }, [](auto& p) { p.sizeDelta.y = 80; }},
        {"SetLocalZ", [](auto& r) { SetLocalZ(r, 4); }, [](auto& p) { p.localPosition.z = 4; }},
    };
    for (const Case& c : cases) {
        // A new element for each case keeps one setter's change out of the next comparison.
        RectTransform& rect = MakeElement();
        // The snapshot has to come before the setter runs, or it would already contain the change
        // under test.
        Placement expected = Placement::Of(rect);
        c.set(rect);
        c.expect(expected);
        Placement actual = Placement::Of(rect);
        // Anchors and sizes move the rectangle, and with it its local position; that is the engine's part.
        expected.localPosition.x = actual.localPosition.x;
        expected.localPosition.y = actual.localPosition.y;
        EXPECT_EQ(actual, expected) << c.name;
    }
}

TEST_F(RectTransformExtensionsTest, LocalSettersAndShiftMoveTheLocalPosition) {
    RectTransform& rect = MakeElement();
    // The depth is set first, so an x or y setter or a Shift that dropped it would fail the
    // comparisons below.
    SetLocalZ(rect, 3);
    SetLocalX(rect, 12);
    SetLocalY(rect, -7);
    EXPECT_EQ(rect.LocalPosition(), (Vector3{12, -7, 3}));
    Shift(rect, {8, 2});
    EXPECT_EQ(rect.LocalPosition(), (Vector3{20, -5, 3}));
}

TEST_F(RectTransformExtensionsTest, EdgeSettersWriteTheOffsetsInward) {
    RectTransform& rect = MakeElement();
    SetLeft(rect, 3);
    SetBottom(rect, 4);
    // SetRight and SetTop write the same vector, as SetLeft and SetBottom do, so each check also
    // shows that the second call kept the first one's component.
    SetRight(rect, 10);
    SetTop(rect, 5);
    EXPECT_EQ(rect.OffsetMin(), (Vector2{3, 4}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-10, -5}));
}

TEST_F(RectTransformExtensionsTest, CentreOfTheRectangleLocallyAndInTheWorld) {
    RectTransform& rect = MakeElement();
    // This is the rectangle's own SetPivot, not the helper; the local position is set after it, so
    // the expected centre does not depend on what the pivot change did to the position.
    rect.SetPivot({0, 1});
    rect.SetLocalPosition({10, 10, 0});
    EXPECT_EQ(GetCenterLocalPos(rect), (Vector3{60, -15, 0}));

    // Scaling the parent separates local from world coordinates, so a centre returned without the
    // parent's transform would not match.
    parent.SetLocalScale({2, 2, 1});
    const Vector3 world = GetCenterPos(rect);
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre, found without the
    // helper's own formula.
    EXPECT_FLOAT_EQ(world.x, (corners[0].x + corners[2].x) / 2);
    EXPECT_FLOAT_EQ(world.y, (corners[0].y + corners[2].y) / 2);
}

TEST_F(RectTransformExtensionsTest, SetPivotKeepsTheRectangleOnScreen) {
    RectTransform& rect = MakeElement();
    const Vector3 position = rect.LocalPosition();
    const auto corners = rect.GetWorldCorners();

    SetPivot(&rect, {0, 0});
    EXPECT_EQ(rect.Pivot(), (Vector2{0, 0}));
    // The pivot moves from the middle to the lower-left corner, half of 100 and half of 50 away.
    EXPECT_EQ(rect.LocalPosition(), position - Vector3(50, 25, 0));
    EXPECT_EQ(rect.GetWorldCorners(), corners);

    // There is nothing to compare for null; the call only has to return.
    SetPivot(nullptr, {1, 1});
}

TEST_F(RectTransformExtensionsTest, CopyFromTakesThePlacementOfTheSource) {
    RectTransform& source = MakeElement();
    source.SetLayout({0.1f, 0.2f}, {0.9f, 0.8f}, {0, 1}, {5, -6}, {-20, -30});
    source.SetRotation(engine::Quaternion::Euler({0, 0, 30}));
    source.SetLocalScale({2, 3, 1});
    // The target hangs under the canvas and not under the source's parent, so the test compares
    // the copied properties and not the world corners.
    RectTransform& target = engine::ui::CreateUiObject("Target", &canvasRect);

    CopyFrom(&target, &source);
    EXPECT_EQ(target.AnchorMin(), source.AnchorMin());
    EXPECT_EQ(target.AnchorMax(), source.AnchorMax());
    EXPECT_EQ(target.Pivot(), source.Pivot());
    EXPECT_EQ(target.AnchoredPosition(), source.AnchoredPosition());
    EXPECT_EQ(target.SizeDelta(), source.SizeDelta());
    // The angle is worked out from a rotation, so it is compared with a tolerance, while the
    // plainly copied values must match exactly.
    EXPECT_NEAR(target.EulerAngles().z, 30, 1e-3);
    EXPECT_EQ(target.LocalScale(), (Vector3{2, 3, 1}));

    const Placement before = Placement::Of(target);
    engine::Destroy(source.GetGameObject());
    // The destroyed source must count as missing although its address is not null, and the target
    // must keep what the first copy gave it.
    CopyFrom(&target, &source);
    CopyFrom(nullptr, &target);
    EXPECT_EQ(Placement::Of(target), before);
}

TEST_F(RectTransformExtensionsTest, PixelRectIsAlignedByTheElementsOwnCanvas) {
    RectTransform& rect = MakeElement();
    // The fractions put the corners between whole pixels, so that alignment has something to
    // change.
    rect.SetAnchoredPosition({10.3f, 10.4f});
    EXPECT_EQ(GetPixelRect(rect), rect.GetRect());  // no canvas on the element itself

    rect.GetGameObject().AddComponent<engine::ui::Canvas>();
    const engine::Rect pixels = GetPixelRect(rect);
    // The pixel rectangle is in the element's own space, so its lowest corner is taken to world
    // space, where whole numbers are expected.
    const Vector3 corner = rect.TransformPoint(pixels.Min());
    EXPECT_FLOAT_EQ(corner.x, std::round(corner.x));
    EXPECT_FLOAT_EQ(corner.y, std::round(corner.y));
    EXPECT_EQ(GetPixelSize(rect), pixels.Size());
    EXPECT_EQ(GetPixelWidth(rect), pixels.width);
    EXPECT_EQ(GetPixelHeight(rect), pixels.height);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
