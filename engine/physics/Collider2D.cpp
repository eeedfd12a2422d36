/*
 * Works out the world areas of box and circle colliders and tests pairs of them for overlap.
 * Sizes, radii and centres are computed from the transform at each call, so a moved or scaled
 * object counts at the next test. Enabling a collider registers it with Physics2D, whose steps
 * then call Overlaps until it is disabled.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// Measures how long the unit x and y axes become in the world; being lengths, the results carry no
// sign and no direction.
Vector2 WorldScale(const Transform& transform) {
    Matrix4x4 matrix = transform.LocalToWorldMatrix();
    return {matrix.MultiplyVector({1, 0, 0}).Magnitude(), matrix.MultiplyVector({0, 1, 0}).Magnitude()};
}

bool BoxAndCircle(const BoxCollider2D& box, const CircleCollider2D& circle) {
    Vector2 half = box.WorldSize() * 0.5f;
    Vector2 centre = box.WorldCentre();
    Vector2 point = circle.WorldCentre();
    // The nearest point of the box to the circle's centre; a centre inside the box is its own
    // nearest point, at distance zero. The half sizes must not be negative, as std::clamp needs
    // ordered bounds. For a 2 by 2 box at the origin and a circle of radius 1 at (2, 0) this is
    // (1, 0), and they just touch.
    Vector2 nearest(std::clamp(point.x, centre.x - half.x, centre.x + half.x),
                    std::clamp(point.y, centre.y - half.y, centre.y + half.y));
    Vector2 apart = point - nearest;
    float radius = circle.WorldRadius();
    return apart.x * apart.x + apart.y * apart.y <= radius * radius;
}

}  // namespace

Vector2 Collider2D::WorldCentre() const {
    Vector2 scale = WorldScale(GetTransform());
    return GetTransform().Position().XY() + Vector2(_offset.x * scale.x, _offset.y * scale.y);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    auto* box = dynamic_cast<const BoxCollider2D*>(this);
    auto* circle = dynamic_cast<const CircleCollider2D*>(this);
    auto* otherBox = dynamic_cast<const BoxCollider2D*>(&other);
    auto* otherCircle = dynamic_cast<const CircleCollider2D*>(&other);
    if (box && otherBox) {
        Vector2 apart = WorldCentre() - other.WorldCentre();
        // Boxes meet when their centres are no further apart on both axes than half the summed
        // sizes; touching edges count.
        Vector2 reach = (box->WorldSize() + otherBox->WorldSize()) * 0.5f;
        return std::fabs(apart.x) <= reach.x && std::fabs(apart.y) <= reach.y;
    }
    if (circle && otherCircle) {
        Vector2 apart = WorldCentre() - other.WorldCentre();
        float reach = circle->WorldRadius() + otherCircle->WorldRadius();
        return apart.x * apart.x + apart.y * apart.y <= reach * reach;
    }
    if (box && otherCircle)
        return BoxAndCircle(*box, *otherCircle);
    if (circle && otherBox)
        return BoxAndCircle(*otherBox, *circle);
    // A pair with a collider that is neither box nor circle never overlaps.
    return false;
}

void Collider2D::OnEnable() {
    Physics2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    Physics2D::Current().Remove(*this);
}

Vector2 BoxCollider2D::WorldSize() const {
    Vector2 scale = WorldScale(GetTransform());
    return {_size.x * scale.x, _size.y * scale.y};
}

float CircleCollider2D::WorldRadius() const {
    Vector2 scale = WorldScale(GetTransform());
    return _radius * std::max(scale.x, scale.y);
}

}  // namespace engine
