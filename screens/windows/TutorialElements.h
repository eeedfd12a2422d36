#pragma once

#include "engine/ui/RectTransform.h"

namespace Client::Windows {

// The tutorial's dark background with its see-through void, as the tutorial window needs it.
class ITutorialBackground {
  public:
    virtual ~ITutorialBackground() = default;
    // Its base layer, drawn above the board.
    virtual engine::ui::RectTransform& BaseLayer() = 0;
    // Takes back the extra canvas and ray catcher a step gave the keyboard to lift it above the void.
    virtual void SendBack(engine::ui::RectTransform& keyboardPanel) = 0;
};

}  // namespace Client::Windows
