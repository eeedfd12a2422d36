#pragma once

#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/ui/TextMetrics.h"

namespace engine::render {

// Text measured with the fonts the renderer draws: each character's advance from the face that draws it, the
// line height of the font's first face. Installed with ui::TextMetrics::Set while a renderer runs.
class FontMetrics : public ui::ITextMetrics {
  public:
    explicit FontMetrics(std::shared_ptr<FontLibrary> fonts) : _fonts(std::move(fonts)) {}

    float Advance(const ui::Font* font, float fontSize, char16_t character, bool bold) const override;
    float LineHeight(const ui::Font* font, float fontSize) const override;

  private:
    std::shared_ptr<FontLibrary> _fonts;
};

}  // namespace engine::render
