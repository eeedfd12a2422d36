#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Material.h"

namespace engine::ui {

// A font asset, by name, with the fonts that supply the characters it lacks, in the order they are tried. The
// renderer finds the glyphs by name; the UI model measures text through TextMetrics.
class Font {
  public:
    explicit Font(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<std::shared_ptr<Font>>& FallbackFonts() { return _fallbackFonts; }
    const std::vector<std::shared_ptr<Font>>& FallbackFonts() const { return _fallbackFonts; }
    // The material its labels share unless they are given another.
    const std::shared_ptr<Material>& DefaultMaterial() const { return _material; }

  private:
    std::string _name;
    std::vector<std::shared_ptr<Font>> _fallbackFonts;
    std::shared_ptr<Material> _material = std::make_shared<Material>(_name + " Material");
};

}  // namespace engine::ui
