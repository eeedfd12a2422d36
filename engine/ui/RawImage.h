#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A graphic that shows a window of a texture: the uv rectangle, in texture coordinates, stretched over the
// element. Moving the window's x scrolls the picture.
class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect);
    const Texture* MainTexture() const override { return _texture.get(); }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
