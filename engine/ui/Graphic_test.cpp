/*
 * Checks what a renderer gets from graphics (vertices, tint, clip, drawing order, pixel snapping)
 * and the scale that a CanvasScaler gives its canvas. The mesh tests change properties of a
 * graphic and then call Mesh(), which rebuilds only if something changed. Expected positions are
 * local to the rectangle, whose pivot is the lower-left corner, so they start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// A graphic that fills its own mesh: a triangle, with a count of how often it was asked.
class Triangle : public Graphic {
  public:
    int builds = 0;

  protected:
    // Mesh() clears the helper before calling this, so the three vertices get the indices 0 to 2
    // that the triangle uses.
    void OnPopulateMesh(VertexHelper& vh) override {
        ++builds;
        Rect r = GetRectTransform().GetRect();
        Color32 color = Color32::FromColor(GetColor());
        vh.AddVert(Vector3(r.XMin(), r.YMin()), color, {});
        vh.AddVert(Vector3(r.Center().x, r.YMax()), color, {});
        vh.AddVert(Vector3(r.XMax(), r.YMin()), color, {});
        vh.AddTriangle(0, 1, 2);
    }
};

class GraphicTest : public testing::UiFixture {
  protected:
    // A 200 x 100 image whose pivot is its lower-left corner, showing a quarter of a 400 x 400 texture.
    Image& image = CreateImage("Image", canvasRect, {0, 0, 200, 100});
    // In texture coordinates the sprite runs from 0 to 200 / 400 = 0.5, and its 20 pixel border is
    // 20 / 400 = 0.05 wide. The tests below expect these fractions.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>(
        "Icon", std::make_shared<Texture>("Atlas", 400, 400), Rect{0, 0, 200, 200}, Vector4{20, 20, 20, 20});
};

void ExpectVertex(const UIVertex& vertex, Vector2 position, Vector2 uv) {
    EXPECT_NEAR(vertex.position.x, position.x, 1e-3f);
    EXPECT_NEAR(vertex.position.y, position.y, 1e-3f);
    EXPECT_NEAR(vertex.uv0.x, uv.x, 1e-4f);
    EXPECT_NEAR(vertex.uv0.y, uv.y, 1e-4f);
}

TEST_F(GraphicTest, SimpleImageIsOneQuadWithTheSpritesTextureRectangle) {
    image.SetSprite(sprite);
    image.SetColor({1, 0.5f, 0.3f, 1});
    const VertexHelper& mesh = image.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4);
    // Vertex 0 is the lower-left corner and vertex 2 the upper-right one; the two triangles share
    // the diagonal between them, so checking these two corners pins down the quad.
    EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    ExpectVertex(mesh.GetVertex(0), {0, 0}, {0, 0});
    ExpectVertex(mesh.GetVertex(2), {200, 100}, {0.5f, 0.5f});
    // 0.5 * 255 = 127.5 goes up to 128 and 0.3 * 255 = 76.5 goes down to 76, each to the even
    // neighbour.
    EXPECT_EQ(mesh.GetVertex(0).color, (Color32{255, 128, 76, 255}));  // halves round to even
}

TEST_F(GraphicTest, HorizontalFillShowsThePartFromItsOrigin) {
    image.SetSprite(sprite);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    // A quarter of the width is 50, and a quarter of the sprite's 0.5 is 0.125: the image is cut
    // off, not squeezed. From the right the visible part starts at 150, with 0.75 * 0.5 = 0.375.
    ExpectVertex(image.Mesh().GetVertex(2), {50, 100}, {0.125f, 0.5f});
    image.SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
    ExpectVertex(image.Mesh().GetVertex(0), {150, 0}, {0.375f, 0});
    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0);
    // The amount is clamped to 0, and an empty fill gives no vertices at all rather than a quad
    // without width.
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 0);
}

TEST_F(GraphicTest, RadialFillSweepsClockwiseFromTheTop) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(Origin360::Top));
    struct Case {
        float amount;
        int quads;
        Vector2 end;
    };
    // The sweep gets one quad for each stretch of the outline between corners. A quarter goes from
    // the top middle to the upper-right corner and on to (200, 50), so it takes 2; a full turn
    // passes four corners and takes 5. An eighth ends exactly in the corner although the image is
    // not square, so the angle follows the rectangle's proportions: a true 45 degrees would meet
    // the top edge at x 150.
    for (Case c : {Case{0.25f, 2, {200, 50}}, Case{0.5f, 3, {100, 0}}, Case{0.125f, 1, {200, 100}},
                   Case{1, 5, {100, 100}}}) {
        image.SetFillAmount(c.amount);
        const VertexHelper& mesh = image.Mesh();
        ASSERT_EQ(mesh.CurrentVertCount(), 4 * c.quads) << c.amount;
        ExpectVertex(mesh.GetVertex(0), {100, 50}, {0.5f, 0.5f});  // every quad starts at the centre
        ExpectVertex(mesh.GetVertex(1), {100, 100}, {0.5f, 1});    // the sweep starts at the top
        // Vertex 2 of the last quad, where the sweep stops.
        const UIVertex& end = mesh.GetVertex(4 * c.quads - 2);
        EXPECT_NEAR(end.position.x, c.end.x, 1e-3f) << c.amount;
        EXPECT_NEAR(end.position.y, c.end.y, 1e-3f) << c.amount;
    }
    image.SetFillClockwise(false);
    image.SetFillAmount(0.25f);
    // Counter-clockwise, the quarter ends in the middle of the left edge. It again has 2 quads, so
    // its end is vertex 4 * 2 - 2 = 6.
    ExpectVertex(image.Mesh().GetVertex(6), {0, 50}, {0, 0.5f});
}

TEST_F(GraphicTest, SlicedImageKeepsItsBorderAndShrinksItWhenTooSmall) {
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    const VertexHelper& mesh = image.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 9 * 4);
    ExpectVertex(mesh.GetVertex(2), {20, 20}, {0.05f, 0.05f});  // corner quad, unscaled
    // The fifth quad is the centre. Its upper-right corner is 20 in from the image's edges, at
    // (180, 80), and at (200 - 20) / 400 = 0.45 in the texture.
    ExpectVertex(image.Mesh().GetVertex(4 * 4 + 2), {180, 80}, {0.45f, 0.45f});
    image.GetRectTransform().SetSizeDelta({20, 100});  // less than both borders: they shrink to half
    // Calling Mesh() again is what brings the new size in; the reference taken above is not
    // refreshed until then. The borders need 20 + 20 = 40 but have 20, so each shrinks to 10. The
    // height still has room, so the vertical border stays 20, and the texture coordinates do not
    // change.
    ExpectVertex(image.Mesh().GetVertex(2), {10, 20}, {0.05f, 0.05f});
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 6 * 4);  // the middle column has no width left
}

TEST_F(GraphicTest, NativeSizeIsTheSpritesSize) {
    image.SetSprite(sprite);
    image.SetNativeSize();
    // The sprite's 200 x 200 pixels replace the image's former height of 100.
    EXPECT_EQ(image.GetRectTransform().GetRect().Size(), Vector2(200, 200));
    EXPECT_EQ(image.PreferredWidth(), 200);
}

TEST_F(GraphicTest, OwnMeshIsRebuiltOnlyWhenSomethingChanged) {
    Triangle& triangle =
        CreateRect("Triangle", canvasRect, {0, 0, 100, 100}).GetGameObject().AddComponent<Triangle>();
    EXPECT_EQ(triangle.Mesh().CurrentIndexCount(), 3);
    triangle.Mesh();
    EXPECT_EQ(triangle.builds, 1);
    triangle.SetVerticesDirty();
    triangle.Mesh();
    // Resized without SetVerticesDirty: Mesh() notices the changed rectangle itself. That makes
    // three builds, for the first call, the dirty mark and the new size, while the repeated call
    // above adds none.
    triangle.GetRectTransform().SetSizeDelta({50, 50});
    EXPECT_EQ(triangle.Mesh().GetVertex(2).position.x, 50);
    EXPECT_EQ(triangle.builds, 3);
}

TEST_F(GraphicTest, RawImageShowsItsUvWindow) {
    auto& raw = CreateRect("Map", canvasRect, {0, 0, 100, 100}).GetGameObject().AddComponent<RawImage>();
    raw.SetUvRect({0.25f, 0, 0.5f, 1});
    ExpectVertex(raw.Mesh().GetVertex(0), {0, 0}, {0.25f, 0});
    // The window starts at 0.25 and is 0.5 wide, so its right edge is at 0.75.
    ExpectVertex(raw.Mesh().GetVertex(2), {100, 100}, {0.75f, 1});
}

TEST_F(GraphicTest, RendererReadsOrderTintAndClip) {
    RectTransform& panel = CreateRect("Panel", canvasRect, {100, 100, 300, 300});
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.GetGameObject().AddComponent<RectMask2D>();
    Image& inner = CreateImage("Inner", panel, {0, 0, 50, 50});
    inner.SetAlpha(0.8f);
    CreateImage("Hidden", canvasRect, {0, 0, 10, 10}).SetEnabled(false);

    auto list = UiSystem::Current().DrawList();
    // The fixture's image and "Inner" remain: the panel has no graphic and the disabled image is
    // left out.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].graphic, &image);
    EXPECT_EQ(list[1].graphic, &inner);
    EXPECT_EQ(list[1].canvas, &canvas);
    // The graphic's own alpha of 0.8 is missing here because it travels in the vertex colours, as
    // 0.8 * 255 = 204; the tint holds just the group's 0.5.
    EXPECT_FLOAT_EQ(inner.RenderTint().a, 0.5f);
    EXPECT_EQ(inner.Mesh().GetVertex(0).color.a, 204);
    ASSERT_TRUE(inner.ClipRect());
    EXPECT_EQ(*inner.ClipRect(), (Rect{100, 100, 300, 300}));
    EXPECT_FALSE(image.ClipRect());
}

// The draw list carries each graphic's combined group alpha and clip down the tree; they must be exactly what
// the graphic's own walk up its ancestors gives, on a tree with every way of combining them.
TEST_F(GraphicTest, TheDrawListCarriesTheSameAlphaAndClipAsEachGraphicsOwnWalk) {
    RectTransform& outer = CreateRect("Outer", canvasRect, {10, 10, 500, 500});
    outer.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.7f);
    outer.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& twoGroups = CreateRect("TwoGroups", outer, {5, 5, 300, 300});
    // Both groups on the one object count, so each multiplies the alpha handed down.
    twoGroups.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.3f);
    twoGroups.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.9f);
    RectTransform& masked = CreateRect("Masked", twoGroups, {50, 50, 100, 400});
    masked.GetGameObject().AddComponent<RectMask2D>();
    CreateImage("Deep", masked, {-20, 10, 60, 60});
    RectTransform& ignoring = CreateRect("Ignoring", masked, {0, 0, 40, 40});
    auto& alone = ignoring.GetGameObject().AddComponent<CanvasGroup>();
    alone.SetAlpha(0.6f);
    alone.SetIgnoreParentGroups(true);
    CreateImage("UnderIgnoring", ignoring, {0, 0, 10, 10});
    // A disabled group counts for nothing; a disabled first mask hides the object's second one.
    RectTransform& disabled = CreateRect("Disabled", outer, {0, 0, 80, 80});
    auto& off = disabled.GetGameObject().AddComponent<CanvasGroup>();
    off.SetAlpha(0.1f);
    off.SetEnabled(false);
    disabled.GetGameObject().AddComponent<RectMask2D>().SetEnabled(false);
    disabled.GetGameObject().AddComponent<RectMask2D>();
    CreateImage("UnderDisabled", disabled, {0, 0, 10, 10});
    // A mask outside its parent's clips everything away.
    RectTransform& outside = CreateRect("Outside", masked, {500, 500, 10, 10});
    outside.GetGameObject().AddComponent<RectMask2D>();
    CreateImage("ClippedAway", outside, {0, 0, 10, 10});
    // A group destroyed on its object no longer counts.
    RectTransform& destroyed = CreateRect("Destroyed", twoGroups, {0, 0, 10, 10});
    Destroy(destroyed.GetGameObject().AddComponent<CanvasGroup>());
    CreateImage("UnderDestroyed", destroyed, {0, 0, 5, 5});

    auto list = UiSystem::Current().DrawList();
    // The list follows the tree, not the order of creation: image, "Deep", "UnderIgnoring",
    // "ClippedAway", "UnderDestroyed", "UnderDisabled". The indexes below depend on that.
    ASSERT_EQ(list.size(), 6u);
    for (const DrawItem& item : list) {
        SCOPED_TRACE(item.graphic->GetGameObject().Name());
        // Compared without a tolerance. Float products can differ in the last bit with the order
        // of the factors, so the walk down and the walk up have to combine the alphas in the same
        // order.
        EXPECT_EQ(item.groupAlpha, CombinedGroupState(item.graphic->GetGameObject()).alpha);
        EXPECT_EQ(item.clip, item.graphic->ClipRect());
    }
    EXPECT_FLOAT_EQ(list[1].groupAlpha, 0.7f * 0.3f * 0.9f);
    // Ignoring the parents starts afresh from the group's own alpha; otherwise 0.6 would be
    // multiplied by the 0.189 from above.
    EXPECT_FLOAT_EQ(list[2].groupAlpha, 0.6f);
    // A graphic with an empty clip stays in the list with a clip of zero width; it is not dropped.
    EXPECT_EQ(list[3].clip->width, 0) << "clipped away";
}

TEST_F(GraphicTest, PixelPerfectCanvasSnapsRectanglesToPixels) {
    image.GetRectTransform().SetAnchoredPosition({10.4f, 20.6f});
    EXPECT_FLOAT_EQ(image.GetPixelAdjustedRect().x, 0);
    canvas.SetPixelPerfect(true);
    // The position 10.4 snaps to 10 and 20.6 to 21. The rectangle is local to the unmoved
    // transform, so the shift shows up as -0.4 and 0.4.
    EXPECT_NEAR(image.GetPixelAdjustedRect().x, -0.4f, 1e-3f);  // the corner lands on x 10
    EXPECT_NEAR(image.GetPixelAdjustedRect().y, 0.4f, 1e-3f);
}

// One scaling rule, a display size in pixels and the scale factor the canvas should get for it.
struct ScalerCase {
    ScreenMatchMode mode;
    float match;
    Vector2 display;
    float expected;
};

class CanvasScalerTest : public testing::UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheCanvasFromTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    auto& scaler = canvasRect.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetScreenMatchMode(c.mode);
    scaler.SetMatchWidthOrHeight(c.match);
    Display::SetSize(c.display);
    Step();
    EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-4f);
    // The canvas is measured in its own units, so its height is the display's divided by the
    // scale: 2400 / 1.25 = 1920.
    EXPECT_NEAR(canvasRect.GetRect().height, c.display.y / c.expected, 1e-2f);
}

// At 1080 x 2400 the width ratio to the reference is 1 and the height ratio 1.25. Matching halfway
// gives their geometric mean, sqrt(1.25) or about 1.118, not the average 1.125; Expand takes the
// smaller ratio and Shrink the larger. At 720 x 1280 both ratios are 2 / 3.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScalerTest,
    ::testing::Values(ScalerCase{ScreenMatchMode::MatchWidthOrHeight, 0, {720, 1280}, 2.0f / 3},
                      ScalerCase{ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1080, 2400}, std::sqrt(1.25f)},
                      ScalerCase{ScreenMatchMode::Expand, 0, {1080, 2400}, 1},
                      ScalerCase{ScreenMatchMode::Shrink, 0, {1080, 2400}, 1.25f}));

}  // namespace
}  // namespace engine::ui
