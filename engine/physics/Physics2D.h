#pragma once

#include <utility>
#include <vector>

namespace engine {

class Collider2D;

// The current App's 2D trigger contacts. The enabled colliders are tested for overlaps once per fixed step
// (AppOptions::fixedDeltaTime of scaled time, so a frame may run none or several steps): a new contact raises
// enter, a lasting one stay, an ended one exit, at every ITriggerListener2D of both objects. A collider that
// is disabled or destroyed leaves its contacts without an exit.
class Physics2D {
  public:
    static Physics2D& Current();
    Physics2D();

    // One step of contacts now.
    void Step();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

  private:
    void Advance(float deltaTime);

    std::vector<Collider2D*> _colliders;
    std::vector<std::pair<Collider2D*, Collider2D*>> _contacts;
    std::vector<std::pair<Collider2D*, Collider2D*>> _current;
    float _accumulated = 0;
};

}  // namespace engine
