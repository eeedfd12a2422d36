#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Sdl.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// One drawn glyph: where its cell (the pen position to the right, the ascent to the descent) lies in an atlas
// page.
struct AtlasGlyph {
    SDL_Texture* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
};

// Glyphs rendered once per face, pixel size and style, packed in rows on 1024 x 1024 pages of white coverage
// that vertex colours tint.
class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(SDL_Renderer* renderer) : _renderer(renderer) {}

    // The glyph of the character in the opened font; key names the font, size and style. A glyph that cannot be
    // rendered has no page.
    const AtlasGlyph& Get(std::uint64_t key, TTF_Font* font, char32_t character);
    // Pages made so far (benchmarks check that a repeated frame adds no glyph textures).
    int PageCount() const { return static_cast<int>(_pages.size()); }
    int GlyphsRendered() const { return _rendered; }

  private:
    bool Place(int width, int height, int& x, int& y);

    SDL_Renderer* _renderer;
    std::vector<TexturePtr> _pages;
    int _rowX = 0, _rowY = 0, _rowHeight = 0;
    std::unordered_map<std::uint64_t, std::unordered_map<char32_t, AtlasGlyph>> _glyphs;
    int _rendered = 0;
};

}  // namespace engine::render
