#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace ClientMigration::Scripts {

// The game's reader of the first touch, ticked once per frame by the root scope: while finger 0 moves or
// rests, OnMove carries its screen position (pixels, from the lower left) every frame; when it lifts,
// OnPointerUp. A touch that has just begun or that the system cancelled raises nothing. The accent tooltip
// follows the finger through it once a key's hold has fired.
class InputHandler : public engine::di::ITickable {
  public:
    void Tick() override;

    engine::Event<engine::Vector2>& OnMove() { return _onMove; }
    engine::Event<>& OnPointerUp() { return _onPointerUp; }

  private:
    engine::Event<engine::Vector2> _onMove;
    engine::Event<> _onPointerUp;
};

}  // namespace ClientMigration::Scripts
