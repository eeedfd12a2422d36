#pragma once

#include "engine/object/Component.h"

namespace Client::Tools {

// Marks an object placed for development: it switches its whole object off as soon as it wakes, so it never
// shows in the game.
class DevGameObject : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace Client::Tools
