#include "engine/render/FontMetrics.h"

namespace engine::render {

float FontMetrics::Advance(const ui::Font* font, float fontSize, char16_t character, bool bold) const {
    // Each half of a surrogate pair is a letter of its own in the layout; neither is drawn.
    if (character >= 0xD800 && character <= 0xDFFF)
        return 0;
    int face = _fonts->FaceFor(font, character);
    if (face < 0)
        face = _fonts->PrimaryFace(font);
    if (face < 0)
        return fontSize * ui::DefaultTextMetrics::kAdvancePerSize;
    return fontSize * _fonts->AdvancePerSize(face, character, bold);
}

float FontMetrics::LineHeight(const ui::Font* font, float fontSize) const {
    return fontSize * _fonts->LineHeightPerSize(_fonts->PrimaryFace(font));
}

}  // namespace engine::render
