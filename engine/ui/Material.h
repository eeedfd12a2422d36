#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ui {

// How a graphic is drawn beyond its mesh: named float and colour properties that the renderer reads (a text's
// "_OutlineColor" and "_OutlineWidth" draw an outline around its glyphs; "_FaceDilate" is kept for the
// layout). Copies made with Instantiate belong to whoever made them and are destroyed explicitly; a destroyed
// material keeps its values but is drawn as no material.
class Material {
  public:
    explicit Material(std::string name) : _name(std::move(name)) {}

    // A copy with the same properties, named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& original);

    const std::string& Name() const { return _name; }
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;  // 0 when absent
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    Color GetColor(std::string_view name) const;  // opaque black when absent
    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }

    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

  private:
    std::string _name;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    bool _destroyed = false;
};

}  // namespace engine::ui
