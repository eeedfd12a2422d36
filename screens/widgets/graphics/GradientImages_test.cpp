/*
 * Checks gradient meshes by their vertices, without drawing. Each test makes a square image of
 * known size, sets its public fields and reads the mesh, comparing colours with values worked out
 * by hand from the corner positions. The slice tests also check how the mesh was cut, and the last
 * one checks the inverse square root on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/graphics/GradientImages.h"

namespace Client::Widgets {
namespace {

using engine::Color;
using engine::Color32;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// Images 100 x 100 with a centred pivot: corners at (±50, ±50).
class GradientImagesTest : public engine::ui::testing::UiFixture {
  protected:
    template <class T>
    T& Make() {
        engine::ui::RectTransform& rect = CreateRect("Image", canvasRect, {100, 100, 100, 100});
        // The gradients work in pivot-relative positions, so the expected values depend on this
        // pivot.
        rect.SetPivot({0.5f, 0.5f});
        return rect.GetGameObject().AddComponent<T>();
    }
    static Color32 Bytes(Color color) { return Color32::FromColor(color); }
};

// Within one step a channel: the fast inverse square root is a little off.
void ExpectNear(Color32 actual, Color expected) {
    const Color32 bytes = Color32::FromColor(expected);
    EXPECT_NEAR(actual.r, bytes.r, 1);
    EXPECT_NEAR(actual.g, bytes.g, 1);
    EXPECT_NEAR(actual.b, bytes.b, 1);
    // Alpha is compared exactly: the colours blended in these tests all have alpha 1, and blending
    // 1 with 1 adds no error.
    EXPECT_EQ(actual.a, bytes.a);
}

TEST_F(GradientImagesTest, TheRectGradientAveragesItsAcrossAndDownBlends) {
    auto& image = Make<RectGradientImage>();
    image._left = kRed;
    image._right = kBlue;
    image._bottom = kBlack;
    image.SetColor(kGreen);
    const auto& vertices = image.Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[1].color, Bytes({0.5f, 0.5f, 0, 1}));  // top left: left and the image's colour
    EXPECT_EQ(vertices[3].color, Bytes({0, 0, 0.5f, 1}));     // bottom right: right and bottom
}

TEST_F(GradientImagesTest, TheRadialGradientFadesTowardsTheCorners) {
    auto& image = Make<RadialGradientImage>();
    image._cornersColor = kBlack;
    // Zero weights cancel both distances, so the corner colour must not show at all.
    image._cornersSize = {0, 0};
    for (const auto& vertex : image.Mesh().Vertices())
        EXPECT_EQ(vertex.color, Bytes(Color::White()));  // t = 0 everywhere
    image._cornersSize = {1, 1};
    // The fields are plain data and writing them does not mark the mesh as changed, so the rebuild
    // is requested by hand.
    image.SetVerticesDirty();
    // A corner lies a quarter of the squared diagonal from the centre.
    for (const auto& vertex : image.Mesh().Vertices())
        EXPECT_EQ(vertex.color, Bytes({0.75f, 0.75f, 0.75f, 1}));
}

TEST_F(GradientImagesTest, TheCentreOfTheFanIsClampedIntoTheRectangle) {
    auto& image = Make<RadialGradientWithCenter>();
    image._cornersColor = kBlack;
    // Clamps to (1, 0), the bottom right corner: x = -50 + 100 * 1 = 50 and y = -50 + 100 * 0 =
    // -50.
    image._circlePos = {2, -1};
    image.SetColor(kRed);
    const auto& mesh = image.Mesh();
    ASSERT_EQ(mesh.Vertices().size(), 5u);
    EXPECT_EQ(mesh.Vertices()[4].position, (engine::Vector3{50, -50, 0}));
    EXPECT_EQ(mesh.Vertices()[4].color, Bytes(kRed));
    EXPECT_EQ(mesh.Vertices()[0].color, Bytes(kBlack));
    EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}));
}

TEST_F(GradientImagesTest, ASliceThatMissesOrOnlyTouchesLeavesTheMesh) {
    auto& image = Make<SlicedGradientImage>();
    // At 49.8 the line meets the side edges 99.8% of the way up, beyond the 99% limit, and runs
    // parallel to the top and bottom edges, so no edge is cut.
    for (float position : {200.0f, 49.8f}) {  // above the image; through the top corners, within 1%
        image._slices = {Slice{0, position, true, kRed, kBlue, 10}};
        image.RebuildMesh();
        const auto& mesh = image.Mesh();
        EXPECT_EQ(mesh.Vertices().size(), 4u) << position;
        EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    }
}

TEST_F(GradientImagesTest, ASliceCutsOnItsLineAndBlendsEachSide) {
    auto& image = Make<SlicedGradientImage>();
    // The corners lie 50 from the line, half the spill of 100, so each blends half-way from red:
    // to blue above the line and to its own white below it.
    image._slices = {Slice{0, 0, true, kRed, kBlue, 100}};  // y = 0; the separated side above
    const auto& mesh = image.Mesh();
    ASSERT_GT(mesh.Vertices().size(), 4u);
    int onLine = 0;
    for (const auto& vertex : mesh.Vertices()) {
        if (std::fabs(vertex.position.y) < 0.01f) {
            ++onLine;
            EXPECT_EQ(vertex.color, Bytes(kRed));
        } else if (vertex.position.y > 0) {
            ExpectNear(vertex.color, {0.5f, 0, 0.5f, 1});  // half-way to the separated colour
        } else {
            ExpectNear(vertex.color, {1, 0.5f, 0.5f, 1});  // half-way back to white
        }
    }
    // The line has to cross at least the left and right sides. The exact number is left open,
    // since triangles sharing a cut edge each add their own vertex.
    EXPECT_GE(onLine, 2);
    EXPECT_EQ(mesh.Indices().size() % 3, 0u);
    // Vertices and triangles are written back together, so an index past the end would mean the
    // two lists no longer match.
    for (int index : mesh.Indices())
        EXPECT_LT(index, static_cast<int>(mesh.Vertices().size()));
}

TEST_F(GradientImagesTest, ASecondSliceAlsoCutsTheFirstOnesTriangles) {
    auto& image = Make<SlicedGradientImage>();
    image._slices = {Slice{0, 0, true, kRed, kBlue, 100}};
    const std::size_t one = image.Mesh().Vertices().size();
    // Its slope equals that of the diagonal shared by the quad's two triangles, so this also
    // covers edges parallel to a slice.
    image._slices.push_back(Slice{1, 10, false, kGreen, kBlack, 0});  // y = x + 10, spill 0
    image.RebuildMesh();
    const auto& vertices = image.Mesh().Vertices();
    // At least two more vertices than after the first slice.
    EXPECT_GT(vertices.size(), one + 1);
    for (const auto& vertex : vertices) {
        // The same signed offset that the colouring uses: zero on the line, positive below it.
        // Vertices above are not checked for colour, because with no spill they keep what the
        // first slice gave them.
        const float e = vertex.position.x + 10 - vertex.position.y;
        if (std::fabs(e) < 0.1f) {
            EXPECT_EQ(vertex.color, Bytes(kGreen));
        } else if (e > 0) {  // below the second line: its separated side, black right up to the line
            EXPECT_EQ(vertex.color, Bytes(kBlack));
        }
        // Guards the crossing formula against dividing by zero for vertical or parallel edges.
        EXPECT_FALSE(std::isnan(vertex.position.x) || std::isnan(vertex.position.y));
    }
}

TEST_F(GradientImagesTest, TheFastInverseSquareRootIsCloseToTheTrueOne) {
    // Multiplying by the true root turns the check into a relative error, so one bound of 0.2%
    // fits both 0.25 and 10000.
    for (float x : {0.25f, 1.0f, 2.0f, 10.0f, 1e4f})
        EXPECT_NEAR(GradientMath::FastInverseSqrt(x) * std::sqrt(x), 1, 2e-3f) << x;
}

}  // namespace
}  // namespace Client::Widgets
