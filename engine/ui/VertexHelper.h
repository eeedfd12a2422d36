#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine::ui {

// One vertex of a UI mesh. Positions are in the graphic's local space (origin at the pivot).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
};

// The vertex and triangle lists a graphic fills when its mesh is rebuilt.
class VertexHelper {
  public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0) {
        UIVertex vertex;
        vertex.position = position;
        vertex.color = color;
        vertex.uv0 = uv0;
        _vertices.push_back(vertex);
    }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four vertices in order around the quad, as the two triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const UIVertex (&quad)[4]) {
        int start = CurrentVertCount();
        for (const UIVertex& vertex : quad)
            AddVert(vertex);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    // An axis-aligned quad from a rectangle and its texture rectangle (uMin, vMin, uMax, vMax), starting at
    // the lower-left corner and going clockwise.
    void AddRect(const Rect& position, Vector4 uv, Color32 color) {
        UIVertex quad[4];
        quad[0].position = Vector3(position.XMin(), position.YMin());
        quad[0].uv0 = {uv.x, uv.y};
        quad[1].position = Vector3(position.XMin(), position.YMax());
        quad[1].uv0 = {uv.x, uv.w};
        quad[2].position = Vector3(position.XMax(), position.YMax());
        quad[2].uv0 = {uv.z, uv.w};
        quad[3].position = Vector3(position.XMax(), position.YMin());
        quad[3].uv0 = {uv.z, uv.y};
        for (UIVertex& vertex : quad)
            vertex.color = color;
        AddQuad(quad);
    }

    // Gives back the room the lists grew beyond what they hold: a mesh kept for its graphic's life holds no
    // more than it uses, and a rebuild of the same size still allocates nothing.
    void FitCapacity() {
        _vertices.shrink_to_fit();
        _indices.shrink_to_fit();
    }

    const UIVertex& GetVertex(int index) const { return _vertices.at(index); }
    void SetVertex(int index, const UIVertex& vertex) { _vertices.at(index) = vertex; }
    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

  private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::ui
