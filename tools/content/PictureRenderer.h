#pragma once

#include <string>

namespace Quintavo::Content {

// Renders SVG pictures (librsvg) into PNG files of a given size, the picture scaled to fit and centred.
class PictureRenderer {
  public:
    // The PNG's bytes. Throws std::runtime_error naming the file when it cannot be read or drawn.
    static std::string RenderPng(const std::string& svgPath, int width, int height);
};

}  // namespace Quintavo::Content
