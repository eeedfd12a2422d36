/*
 * Turns a rectangle and a sprite's texture coordinates into quads for the sliced, tiled and filled
 * image types. Each builder cuts position and texture coordinates by the same fractions, so a
 * partial quad shows a matching part of the sprite instead of a squeezed one. Texture ranges are
 * held as a Vector4 with the minimum corner in x and y and the maximum corner in z and w. The
 * builders keep no state and only append to the given VertexHelper.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui::ImageMesh {
namespace {

// Tiles beyond this many quads draw as one stretched sprite instead.
constexpr long kMaxTiles = 16384;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Scales the two border widths of an axis down together when they do not fit in the size.
void FitBorders(float& low, float& high, float size) {
    // Both borders are scaled by the same factor, so their ratio stays: 30 and 10 in a size of 20
    // become 15 and 5. The total is taken first because the lines below change its parts.
    float total = low + high;
    if (total > size && total > 0) {
        low *= size / total;
        high *= size / total;
    }
}

// A point of a radial fill in the square [-1, 1] x [-1, 1], as position and texture coordinates.
UIVertex RadialVertex(Vector2 unit, const Rect& rect, Vector4 uv, Color32 color) {
    UIVertex vertex;
    // Moves -1..1 to 0..1, the fraction used for both position and texture: (1, 0) becomes (1,
    // 0.5), the middle of the right edge.
    Vector2 t = (unit + Vector2::One()) / 2;
    vertex.position = Vector3(Lerp(rect.XMin(), rect.XMax(), t.x), Lerp(rect.YMin(), rect.YMax(), t.y));
    vertex.uv0 = {Lerp(uv.x, uv.z, t.x), Lerp(uv.y, uv.w, t.y)};
    vertex.color = color;
    return vertex;
}

void Radial(VertexHelper& vh, const Rect& rect, Vector4 uv, Color32 color, int origin, bool clockwise,
            float amount) {
    // Indexed by Origin360, so the order must stay bottom, right, top, left.
    static constexpr Vector2 kOrigins[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Vector2 start = kOrigins[std::clamp(origin, 0, 3)];
    float sweep = amount * 2 * std::numbers::pi_v<float>;
    // The point on the square's edge at an angle from the origin direction, in the fill's turning sense.
    auto edgePoint = [&](float angle) {
        // A positive angle turns counterclockwise with y pointing up, hence the sign change for a
        // clockwise fill.
        float a = clockwise ? -angle : angle;
        Vector2 direction(start.x * std::cos(a) - start.y * std::sin(a),
                          start.x * std::sin(a) + start.y * std::cos(a));
        // Dividing by the larger component pushes the point from the unit circle out to the
        // square's edge. That component is at least about 0.7 for a unit vector, so it is never
        // zero.
        float reach = std::max(std::fabs(direction.x), std::fabs(direction.y));
        return direction / reach;
    };
    // The outline is cut at each square corner the sweep passes, as a straight line between two
    // edges would cut the corner off. Corners lie at 45, 135, 225 and 315 degrees from any origin.
    // A quarter fill gets the angles 0, 45 and 90, so two quads; a full one gets five.
    std::vector<float> angles{0};
    for (int corner = 0; corner < 4; ++corner) {
        float angle = (2 * corner + 1) * std::numbers::pi_v<float> / 4;
        // A corner exactly at the end of the sweep is left out, because the sweep itself is added
        // next and would make an empty quad.
        if (angle < sweep)
            angles.push_back(angle);
    }
    angles.push_back(sweep);
    UIVertex centre = RadialVertex(Vector2::Zero(), rect, uv, color);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        UIVertex quad[4] = {centre, RadialVertex(edgePoint(angles[i]), rect, uv, color),
                            RadialVertex(edgePoint(angles[i + 1]), rect, uv, color), centre};
        vh.AddQuad(quad);
    }
}

}  // namespace

void Sliced(VertexHelper& vh, const Rect& rect, const Sprite& sprite, Color32 color) {
    Vector4 border = sprite.Border();
    Vector4 outer = sprite.OuterUV();
    Vector4 inner = sprite.InnerUV();
    // Must come before the grid lines are computed, or in a small rectangle the inner lines would
    // cross. Only positions shrink; the texture coordinates still cover the whole border.
    FitBorders(border.x, border.z, rect.width);
    FitBorders(border.y, border.w, rect.height);
    float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Drops empty parts: a sprite without borders yields just the middle quad.
            if (part.width > 0 && part.height > 0)
                vh.AddRect(part, {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
        }
}

void Tiled(VertexHelper& vh, const Rect& rect, const Sprite& sprite, Color32 color) {
    Vector2 tile = sprite.Size();
    Vector4 uv = sprite.OuterUV();
    long columns = tile.x > 0 ? static_cast<long>(std::ceil(rect.width / tile.x)) : 0;
    long rows = tile.y > 0 ? static_cast<long>(std::ceil(rect.height / tile.y)) : 0;
    // A sprite or rectangle without size gives zero columns or rows and also ends here, so the
    // divisions by the tile size below never see zero.
    if (columns <= 0 || rows <= 0 || columns * rows > kMaxTiles) {
        vh.AddRect(rect, uv, color);
        return;
    }
    for (long row = 0; row < rows; ++row)
        for (long column = 0; column < columns; ++column) {
            float x = rect.XMin() + column * tile.x;
            float y = rect.YMin() + row * tile.y;
            // The last column and row are cut at the rectangle's edge: width 250 with tiles of 100
            // gives 3 columns, the last one 50 wide and showing the left half of the sprite.
            float width = std::min(tile.x, rect.XMax() - x);
            float height = std::min(tile.y, rect.YMax() - y);
            Vector4 part{uv.x, uv.y, Lerp(uv.x, uv.z, width / tile.x), Lerp(uv.y, uv.w, height / tile.y)};
            vh.AddRect({x, y, width, height}, part, color);
        }
}

void Filled(VertexHelper& vh, const Rect& rect, Vector4 uv, Color32 color, FillMethod method, int origin,
            bool clockwise, float amount) {
    if (amount <= 0)
        return;
    if (method == FillMethod::Radial360) {
        Radial(vh, rect, uv, color, origin, clockwise, amount);
        return;
    }
    Rect part = rect;
    Vector4 partUV = uv;
    if (method == FillMethod::Horizontal) {
        part.width = rect.width * amount;
        // The part is moved to end at the right edge and its left texture coordinate moves along:
        // a quarter of a rectangle from 0 to 200 covers 150 to 200 and, for texture 0 to 1, shows
        // 0.75 to 1. Any other origin value fills from the left.
        if (origin == static_cast<int>(OriginHorizontal::Right)) {
            part.x = rect.XMax() - part.width;
            partUV.x = Lerp(uv.z, uv.x, amount);
        } else {
            partUV.z = Lerp(uv.x, uv.z, amount);
        }
    } else {
        part.height = rect.height * amount;
        // Same scheme upwards: a fill from the top keeps the upper texture edge and moves the
        // lower one.
        if (origin == static_cast<int>(OriginVertical::Top)) {
            part.y = rect.YMax() - part.height;
            partUV.y = Lerp(uv.w, uv.y, amount);
        } else {
            partUV.w = Lerp(uv.y, uv.w, amount);
        }
    }
    vh.AddRect(part, partUV, color);
}

}  // namespace engine::ui::ImageMesh
