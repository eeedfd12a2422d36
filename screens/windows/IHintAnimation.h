#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

namespace Client::Windows {

// The hint's animation over a cell, as the game screen offers it to the gameplay.
class IHintAnimation {
  public:
    virtual ~IHintAnimation() = default;
    // Completes when the animation over the anchor's area has ended.
    virtual engine::Task<> PlayAnimation(engine::ui::RectTransform& anchor) = 0;
};

}  // namespace Client::Windows
