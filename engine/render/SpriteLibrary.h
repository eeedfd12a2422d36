#pragma once

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine::render {

// The game's sprites: SVG files under the resources' "sprites" folder. A sprite named "panel" is
// "sprites/panel.svg"; its nine-slice border (left bottom right top, in the SVG's units) is declared beside
// it in "sprites/panel.border", and a sprite without one has none. One unit of the SVG is one canvas unit;
// the renderer rasterises the file at the display's density.
class SpriteLibrary {
  public:
    // The sprite of the name, made once per App. A sprite whose file cannot be read is logged once and keeps a
    // 64 x 64 size; the renderer draws it as a placeholder.
    static std::shared_ptr<ui::Sprite> Load(const std::string& name);
};

}  // namespace engine::render
