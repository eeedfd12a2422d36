/*
 * Appends fallback fonts, raising the revision before TextMetrics::Changed so that whatever this
 * call triggers sees both.
 */
#include "engine/ui/Font.h"

#include "engine/ui/TextMetrics.h"

namespace engine::ui {

void Font::AddFallbackFont(std::shared_ptr<Font> font) {
    _fallbackFonts.push_back(std::move(font));
    ++_revision;
    TextMetrics::Changed();
}

}  // namespace engine::ui
