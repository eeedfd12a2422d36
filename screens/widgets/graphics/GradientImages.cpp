/*
 * Fills image meshes with gradients by writing vertex colours as the mesh is populated; the
 * renderer's blending between vertices does the rest. The rectangular and radial images let the
 * base class build the mesh and then recolour each vertex from its position, while the fan builds
 * its own five vertices. The sliced image copies the base mesh into lists shared through the App,
 * then for each slice cuts the triangles along the line and recolours the vertices, and writes the
 * result back only if vertices were added.
 */
#include "screens/widgets/graphics/GradientImages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/loop/App.h"
#include "engine/math/Color32.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

namespace {

using engine::Color;
using engine::Color32;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Does not clamp t; the callers pass values already within 0 to 1.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Only x and y are blended; z and w come out as 0.
engine::Vector4 Lerp(engine::Vector4 a, engine::Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0, 0};
}

// Rewrites every vertex colour of the mesh by the function of its position and present colour.
template <class F>
void Recolor(VertexHelper& vh, F colour) {
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        UIVertex vertex = vh.GetVertex(i);
        vertex.color = Color32::FromColor(colour(vertex.position, vertex.color.ToColor()));
        vh.SetVertex(i, vertex);
    }
}

// The working lists of the sliced gradients of one App.
struct SliceBuffers {
    std::vector<int> triangles;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> skipped;  // edge keys, ascending
};

// The same key for both directions of an edge: 3-1 and 1-3 both give 0x00010003. The larger index
// takes the low 16 bits, so indices must stay below 65536 for keys to be unique.
std::uint32_t EdgeKey(int a, int b) {
    return static_cast<std::uint32_t>(std::max(a, b)) | (static_cast<std::uint32_t>(std::min(a, b)) << 16);
}

bool Skipped(const std::vector<std::uint32_t>& keys, std::uint32_t key) {
    return std::binary_search(keys.begin(), keys.end(), key);
}

// Inserts in order, because Skipped relies on a binary search.
void Skip(std::vector<std::uint32_t>& keys, std::uint32_t key) {
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
}

// Where the slice's line crosses the edge a-b, as the fraction along it; false when it does not.
bool Intersect(const Slice& slice, engine::Vector3 a, engine::Vector3 b, float& x, float& y, float& f) {
    const float dx = b.x - a.x;
    // A vertical edge has no finite slope, so a huge one stands in; the crossing then lands at the
    // edge's own x.
    const float m = std::fabs(dx) < 1e-4f ? 1e8f : (b.y - a.y) / dx;
    // Nearly parallel lines are refused here, which also keeps the division below away from zero.
    if (std::fabs(slice.Angle - m) < 0.01f)
        return false;
    x = (a.y - a.x * m - slice.Position) / (slice.Angle - m);
    // The 0.1 margin is needed for vertical and horizontal edges, whose range has no width and
    // would be missed through rounding.
    if (x < std::min(a.x, b.x) - 0.1f || x > std::max(a.x, b.x) + 0.1f)
        return false;
    y = slice.Position + slice.Angle * x;
    if (y < std::min(a.y, b.y) - 0.1f || y > std::max(a.y, b.y) + 0.1f)
        return false;
    // Measured along the longer axis, so the division is not by a tiny extent.
    if (std::fabs(a.x - b.x) > std::fabs(a.y - b.y))
        f = a.x == b.x ? 0 : (x - a.x) / (b.x - a.x);
    else
        f = a.y == b.y ? 0 : (y - a.y) / (b.y - a.y);
    f = Clamp01(f);
    // Crossings within 1% of an end are refused. This also stops a vertex just placed on the line
    // from being cut again, so the walk in Cut can end.
    return f <= 0.99f && f >= 0.01f;
}

void Cut(SliceBuffers& buffers, const Slice& slice) {
    // The keys hold for one slice only: an edge this line misses may be crossed by the next.
    buffers.skipped.clear();
    std::vector<int>& triangles = buffers.triangles;
    std::vector<UIVertex>& vertices = buffers.vertices;
    // The list grows while it is walked; a cut triangle is examined again from its first edge.
    std::size_t t = 0;
    while (t + 2 < triangles.size()) {
        bool cut = false;
        for (int edge = 0; edge < 3 && !cut; ++edge) {
            // Indices are held by value because both lists grow below.
            const int p = triangles[t + static_cast<std::size_t>(edge)];
            const int q = triangles[t + static_cast<std::size_t>((edge + 1) % 3)];
            const int o = triangles[t + static_cast<std::size_t>((edge + 2) % 3)];
            const std::uint32_t key = EdgeKey(p, q);
            if (Skipped(buffers.skipped, key))
                continue;
            float x = 0, y = 0, f = 0;
            if (!Intersect(slice, vertices[static_cast<std::size_t>(p)].position,
                           vertices[static_cast<std::size_t>(q)].position, x, y, f)) {
                Skip(buffers.skipped, key);
                continue;
            }
            UIVertex middle;
            middle.position = {x, y, f};
            middle.color = Color32::FromColor(slice.LineColor);
            middle.uv0 = Lerp(vertices[static_cast<std::size_t>(p)].uv0, vertices[static_cast<std::size_t>(q)].uv0, f);
            middle.normal = {};
            middle.tangent = {};
            const int m = static_cast<int>(vertices.size());
            vertices.push_back(middle);
            // Triangle (p, q, o) becomes (o, p, m) in place, with (m, q, o) appended; both keep
            // the winding. For corners 0 (-50, -50), 1 (-50, 50), 2 (50, 50) and the line y = 0,
            // edge 0-1 is cut at (-50, 0) as vertex 4, giving (2, 0, 4) and (4, 1, 2).
            triangles[t] = o;
            triangles[t + 1] = p;
            triangles[t + 2] = m;
            triangles.insert(triangles.end(), {m, q, o});
            // Both halves end on the line. The cut edge p-q itself is not marked, so a neighbour
            // sharing it makes its own vertex at the same point.
            Skip(buffers.skipped, EdgeKey(p, m));
            Skip(buffers.skipped, EdgeKey(q, m));
            cut = true;
        }
        if (!cut)
            t += 3;
    }
}

void Colour(std::vector<UIVertex>& vertices, const Slice& slice) {
    // Turns the vertical offset e into the perpendicular distance s. The argument is at least 1,
    // so it is never zero or negative.
    const float norm = GradientMath::FastInverseSqrt(slice.Angle * slice.Angle + 1);
    for (UIVertex& vertex : vertices) {
        // Positive below the line, negative above it.
        const float e = slice.Angle * vertex.position.x + slice.Position - vertex.position.y;
        if (std::fabs(e) < 0.1f) {
            vertex.color = Color32::FromColor(slice.LineColor);
            continue;
        }
        const float s = e * norm;
        // A spill of 0 puts the far colour right at the line.
        const float h = slice.ColorSpillSize > 0 ? Clamp01(std::fabs(s) / slice.ColorSpillSize) : 1;
        // True for a vertex on the separated side. With spill 100, a vertex 50 from the line takes
        // the colour half-way. On the other side, vertices beyond the spill keep what they had,
        // including colours from earlier slices.
        if (slice.SeparatedAreaDirection != (s > 0))
            vertex.color = Color32::FromColor(Lerp(slice.LineColor, slice.SeparatedAreaColor, h));
        else if (std::fabs(s) < slice.ColorSpillSize)
            vertex.color = Color32::FromColor(Lerp(slice.LineColor, vertex.color.ToColor(), h));
    }
}

}  // namespace

float GradientMath::FastInverseSqrt(float x) {
    // Expects a positive x. For x = 1 the bit trick gives about 0.966 and the Newton step lifts it
    // to about 0.998.
    const float half = 0.5f * x;
    const auto bits = 0x5F3759DF - (std::bit_cast<std::int32_t>(x) >> 1);
    const float y = std::bit_cast<float>(bits);
    return y * (1.5f - half * y * y);
}

void RectGradientImage::OnPopulateMesh(VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    const engine::Rect rect = GetRectTransform().GetRect();
    const engine::Vector2 pivot = GetRectTransform().Pivot();
    // A zero size is replaced by 1 to avoid dividing by zero.
    const float width = rect.width != 0 ? rect.width : 1;
    const float height = rect.height != 0 ? rect.height : 1;
    const Color own = GetColor();
    Recolor(vh, [&](engine::Vector3 p, Color) {
        // Equals 1 at the left edge and 0 at the right for any pivot: with pivot 0.5 and width
        // 100, x = -50 gives 1 - 0.5 + 0.5 = 1. ty likewise is 1 at the bottom and 0 at the top.
        const float tx = Clamp01(1 - pivot.x - p.x / width);
        const float ty = Clamp01(1 - pivot.y - p.y / height);
        return Lerp(Lerp(_right, _left, tx), Lerp(own, _bottom, ty), 0.5f);
    });
}

void RadialGradientImage::OnPopulateMesh(VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    const engine::Rect rect = GetRectTransform().GetRect();
    const float diagonal = rect.width * rect.width + rect.height * rect.height;
    Recolor(vh, [&](engine::Vector3 p, Color current) {
        const float dx = _pivotOffset.x * rect.width - p.x;
        const float dy = _pivotOffset.y * rect.height - p.y;
        const float spread = _cornersSize.x * dx * dx + _cornersSize.y * dy * dy;
        // For a 100 x 100 image with a centred pivot and the default fields, a corner gives 5000 /
        // 20000 = 0.25. An empty rectangle keeps its present colour.
        const float t = diagonal > 0 ? Clamp01(spread / diagonal) : 0;
        return Lerp(current, _cornersColor, t);
    });
}

void RadialGradientWithCenter::OnPopulateMesh(VertexHelper& vh) {
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Vector4 uv = ActiveSprite() ? ActiveSprite()->OuterUV() : engine::Vector4{};
    vh.Clear();
    const Color32 corners = Color32::FromColor(_cornersColor);
    vh.AddVert({r.XMin(), r.YMin(), 0}, corners, {uv.x, uv.y, 0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, corners, {uv.x, uv.w, 0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, corners, {uv.z, uv.w, 0, 0});
    vh.AddVert({r.XMax(), r.YMin(), 0}, corners, {uv.z, uv.y, 0, 0});
    const float cx = Clamp01(_circlePos.x);
    const float cy = Clamp01(_circlePos.y);
    // The centre's texture coordinates use the same fractions as its position, so moving it does
    // not distort the sprite.
    vh.AddVert({r.x + r.width * cx, r.y + r.height * cy, 0}, Color32::FromColor(GetColor()),
               {uv.x + (uv.z - uv.x) * cx, uv.y + (uv.w - uv.y) * cy, 0, 0});
    vh.AddTriangle(0, 1, 4);
    vh.AddTriangle(1, 2, 4);
    vh.AddTriangle(2, 3, 4);
    vh.AddTriangle(3, 0, 4);
}

void SlicedGradientImage::OnPopulateMesh(VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    if (_slices.empty())
        return;
    SliceBuffers& buffers = engine::App::Current().Local<SliceBuffers>();
    buffers.triangles.clear();
    buffers.vertices.clear();
    const int count = vh.CurrentVertCount();
    // The triangles are rebuilt from the vertex order and not read from the mesh: one quad here,
    // and one per four vertices in a row for the other types.
    if (Type() == engine::ui::ImageType::Simple) {
        buffers.triangles = {0, 1, 2, 2, 3, 0};
    } else {
        for (int i = 0; i + 3 < count; i += 4)
            buffers.triangles.insert(buffers.triangles.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
    }
    buffers.vertices.assign(vh.Vertices().begin(), vh.Vertices().end());
    // The order of slices matters, as each one cuts and recolours the result of those before it.
    for (const Slice& slice : _slices) {
        Cut(buffers, slice);
        Colour(buffers.vertices, slice);
    }
    // Without a new vertex the recolouring is dropped and the base mesh stays. Once any slice has
    // cut, the colours of a slice that missed are written too.
    if (static_cast<int>(buffers.vertices.size()) > count) {
        vh.Clear();
        for (const UIVertex& vertex : buffers.vertices)
            vh.AddVert(vertex);
        for (std::size_t t = 0; t + 2 < buffers.triangles.size(); t += 3)
            vh.AddTriangle(buffers.triangles[t], buffers.triangles[t + 1], buffers.triangles[t + 2]);
    }
    // The lists are shared, so they are left empty for the next image; clearing a vector keeps its
    // capacity for reuse.
    buffers.triangles.clear();
    buffers.vertices.clear();
    buffers.skipped.clear();
}

}  // namespace Client::Widgets
