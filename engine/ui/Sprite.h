#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine::ui {

// An image's pixels as the UI model knows them: a name and a size. Whoever loads pictures keeps the pixels
// themselves; the renderer finds them by name.
class Texture {
  public:
    Texture(std::string name, int width, int height)
        : _name(std::move(name)), _width(width), _height(height) {}

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }

  private:
    std::string _name;
    int _width;
    int _height;
};

// A picture for an image: a rectangle of a texture (in pixels, origin at the bottom left) and the widths of
// its border (left, bottom, right, top) that a sliced image keeps unscaled. One pixel of a sprite is one
// canvas unit.
class Sprite {
  public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector4 border = {})
        : _name(std::move(name)), _texture(std::move(texture)), _rect(rect), _border(border) {}
    // A sprite covering a whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vector4 border = {}) {
        Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        std::string name = texture->Name();
        return std::make_shared<Sprite>(std::move(name), std::move(texture), whole, border);
    }

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const Rect& GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    const Vector4& Border() const { return _border; }

    // The sprite's rectangle in texture coordinates (uMin, vMin, uMax, vMax); the whole 0..1 square without a
    // texture.
    Vector4 OuterUV() const { return ToUV(_rect); }
    // The rectangle inside the border, in texture coordinates.
    Vector4 InnerUV() const {
        return ToUV({_rect.x + _border.x, _rect.y + _border.y, _rect.width - _border.x - _border.z,
                     _rect.height - _border.y - _border.w});
    }

  private:
    Vector4 ToUV(const Rect& r) const {
        if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0)
            return {0, 0, 1, 1};
        float w = static_cast<float>(_texture->Width());
        float h = static_cast<float>(_texture->Height());
        return {r.XMin() / w, r.YMin() / h, r.XMax() / w, r.YMax() / h};
    }

    std::string _name;
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector4 _border;
};

}  // namespace engine::ui
