#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace Client::Widgets {

// Images coloured by a gradient written into their mesh's vertex colours (8 bits a channel) instead of a
// gradient texture. Positions are in the rectangle's local space, origin at the pivot.

// Three colours: the left and right edges blend across, the image's own colour and _bottom blend from top to
// bottom, and each vertex takes the average of the two.
class RectGradientImage : public engine::ui::Image {
  public:
    engine::Color _bottom = engine::Color::White();
    engine::Color _left = engine::Color::White();
    engine::Color _right = engine::Color::White();

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

// An elliptic fade towards _cornersColor around a centre _pivotOffset times the size away from the pivot.
class RadialGradientImage : public engine::ui::Image {
  public:
    engine::Color _cornersColor = engine::Color::White();
    engine::Vector2 _cornersSize{1, 1};
    engine::Vector2 _pivotOffset{0, 0};

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

// A fan of four triangles from the corners (_cornersColor) to a centre at _circlePos (a fraction of the
// rectangle, clamped to 0..1) in the image's colour; the image type is ignored.
class RadialGradientWithCenter : public engine::ui::Image {
  public:
    engine::Color _cornersColor = engine::Color::White();
    engine::Vector2 _circlePos{0, 0};

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

// A straight line y = Angle·x + Position across the image; one side (SeparatedAreaDirection: above it when
// true, below it when false) blends from LineColor to SeparatedAreaColor over ColorSpillSize, the other side
// from LineColor back to its own colour.
struct Slice {
    float Angle = 0;  // the slope dy/dx
    float Position = 0;
    bool SeparatedAreaDirection = false;
    engine::Color LineColor = engine::Color::White();
    engine::Color SeparatedAreaColor = engine::Color::White();
    float ColorSpillSize = 0;
};

// Hard colour bands along straight lines: the mesh is cut along each slice in turn (new vertices on the line,
// in its colour) and coloured for it. A slice that misses the mesh, or only touches it within 1% of a vertex,
// leaves the usual mesh as it is. The working lists are shared by every such image of the App and empty
// between rebuilds.
class SlicedGradientImage : public engine::ui::Image {
  public:
    std::vector<Slice> _slices;
    const std::vector<Slice>& Slices() const { return _slices; }
    // Rebuilds the mesh at the next drawing (after the slices were edited).
    void RebuildMesh() { SetVerticesDirty(); }

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

namespace GradientMath {

// 1 / sqrt(x) by the bit trick (0x5F3759DF minus half the bits) and one Newton step.
float FastInverseSqrt(float x);

}  // namespace GradientMath

}  // namespace Client::Widgets
