#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Collider2D;

// Components that hear 2D trigger contacts of their object's colliders: a collider entering, staying in
// (every step after it entered) and leaving a trigger area. Both objects of a contact hear it.
class ITriggerListener2D {
  public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

// A 2D area in the world's x-y plane at its object's position plus an offset. Only trigger contacts exist:
// two colliders touch when their areas overlap and at least one of them is a trigger; there is no rigid-body
// physics. While enabled it takes part in Physics2D's steps.
class Collider2D : public Component {
  public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // The area's centre in the world.
    Vector2 WorldCentre() const;
    bool Overlaps(const Collider2D& other) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool _isTrigger = false;
    Vector2 _offset;
};

// An axis-aligned box, its size scaled by the object's world scale.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 WorldSize() const;

  private:
    Vector2 _size{1, 1};
};

// A circle, its radius scaled by the larger of the object's world x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float WorldRadius() const;

  private:
    float _radius = 0.5f;
};

}  // namespace engine
