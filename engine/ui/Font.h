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
    const std::vector<std::shared_ptr<Font>>& FallbackFonts() const { return _fallbackFonts; }
    // Adds a font to try after the others; the texts are measured anew (TextMetrics::Changed).
    void AddFallbackFont(std::shared_ptr<Font> font);
    // Counts the fallbacks added, for whoever keeps what it found through them.
    int Revision() const { return _revision; }
    // The material its labels share unless they are given another.
    const std::shared_ptr<Material>& DefaultMaterial() const { return _material; }

  private:
    std::string _name;
    std::vector<std::shared_ptr<Font>> _fallbackFonts;
    int _revision = 0;
    std::shared_ptr<Material> _material = std::make_shared<Material>(_name + " Material");
};

}  // namespace engine::ui
