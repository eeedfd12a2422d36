/*
 * Copies materials and looks up their named properties, with a fallback value for a name that is
 * not set.
 */
#include "engine/ui/Material.h"

namespace engine::ui {

std::shared_ptr<Material> Material::Instantiate(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copy->_name = original._name + " (Instance)";
    // The copy constructor takes the flag along too; without this reset, a copy of a destroyed
    // material would count as destroyed from the start.
    copy->_destroyed = false;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    // Tells a stored 0 or black from an absent property, which the getters cannot.
    return _floats.find(name) != _floats.end() || _colors.find(name) != _colors.end();
}

float Material::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : 0;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : Color{0, 0, 0, 1};
}

}  // namespace engine::ui
