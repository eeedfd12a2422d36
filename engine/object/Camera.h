#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// An orthographic camera looking along the world's +z axis from its object's position: the screen (the
// display's pixels, origin at the lower left) shows a view OrthographicSize() world units above and below the
// camera's position, and as wide as the screen's proportions make it. Canvases in camera space are placed in
// front of it and drawn through it; their raycasts go back through it.
class Camera : public Component {
  public:
    // Half the height of the view in world units. Throws ArgumentError unless positive.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // A world point to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // A screen point (z: the distance in front of the camera) to the world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

  private:
    float _orthographicSize = 5;
    Color _backgroundColor{0, 0, 0, 1};
};

}  // namespace engine
