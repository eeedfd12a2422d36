#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Canvas.h"

namespace Orvanta::Tutorials {

// A canvas a tutorial spawns above everything else.
class ATutorialCanvas : public engine::Component {
  public:
    virtual engine::ui::Canvas* Canvas() const = 0;
};

}  // namespace Orvanta::Tutorials
