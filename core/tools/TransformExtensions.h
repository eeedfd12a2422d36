#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"

// Positions, scales, child paths and matrices of transforms, which are expected to be alive.
namespace Orvanta::Core::Tools::Extensions {

// A lookup that met nothing where a path promised an object.
class NullReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

void SetLocalPositionX(engine::Transform& transform, float x);
void SetLocalPositionY(engine::Transform& transform, float y);
// One component of the world position.
void SetPositionX(engine::Transform& transform, float x);
void SetPositionY(engine::Transform& transform, float y);

// The local scale (x, y, 1).
void SetScale2D(engine::Transform& transform, float scale);
void SetScale2D(engine::Transform& transform, float x, float y);
void SetScale2D(engine::Transform& transform, engine::Vector2 scale);
// The local scale; one number scales all three axes.
void SetScale(engine::Transform& transform, float scale);
void SetScale(engine::Transform& transform, float x, float y, float z);
void SetScale(engine::Transform& transform, engine::Vector3 scale);

// Follows the names of the path, separated by "/", from direct child to direct child; empty parts are
// skipped, so an empty path gives the transform itself. Throws NullReferenceError
// `Cant find part "<part>" of path "<path>"` at the first name that is missing.
engine::Transform& FindPath(engine::Transform& transform, std::string_view path);

// The matrix that maps points in from's local space into to's local space.
engine::Matrix4x4 TransformTo(const engine::Transform& from, const engine::Transform& to);

}  // namespace Orvanta::Core::Tools::Extensions
