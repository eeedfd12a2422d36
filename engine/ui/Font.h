#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// A font asset, by name, with the fonts that supply the characters it lacks, in the order they are tried. The
// renderer finds the glyphs by name; the UI model measures text through TextMetrics.
class Font {
  public:
    explicit Font(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<std::shared_ptr<Font>>& FallbackFonts() { return _fallbackFonts; }
    const std::vector<std::shared_ptr<Font>>& FallbackFonts() const { return _fallbackFonts; }

  private:
    std::string _name;
    std::vector<std::shared_ptr<Font>> _fallbackFonts;
};

}  // namespace engine::ui
