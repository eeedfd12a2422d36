#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Sdl.h"

struct SDL_Renderer;

namespace engine::render {

// A texture of glyphs, made when a drawn frame first renders one of them, and the latest frame that drew one.
struct AtlasPage {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
};

// One glyph: where its cell (the pen position to the right, the ascent to the descent) lies in an atlas page,
// and what is rendered into it the first time a drawn frame shows it.
struct AtlasGlyph {
    AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    GlyphFont font;
    char32_t character = 0;
    bool rendered = false;
    std::uint64_t wanted = 0;  // the latest frame that asked for its pixels
};

// Glyphs rendered once per face, pixel size and style, packed in rows on 1024 x 256 pages of white coverage
// that vertex colours tint. A glyph taller than a page's rows has a page of its own, of its size; one larger
// than 1024 pixels on a side is not drawn. Pages are small so that the few sizes most screens draw take
// little memory: a whole level's texts fit on one. A text scaled by a tween draws its glyphs at a new size
// every frame; once the pages pass the byte budget, those no glyph of the latest frame was drawn from are
// dropped with their glyphs (which are rendered again if they come back), so passing sizes do not stay.
//
// A glyph's cell is placed when it is first asked for, from its size as SDL_ttf measures it (the size its
// rendering has), but its pixels are rendered only when a frame that shows it is drawn: headless frames whose
// picture nobody reads, and tweens' passing sizes, render nothing, and a page none of whose glyphs was drawn
// holds no texture. Cells are placed in the order glyphs are asked for, whether or not they are rendered yet.
class GlyphAtlas {
  public:
    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 256;
    static constexpr int kLargestGlyph = 1024;
    static constexpr std::size_t kDefaultBudget = std::size_t{2} * kPageWidth * kPageHeight * 4;

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t budget = kDefaultBudget)
        : _renderer(renderer), _fonts(fonts), _budget(budget) {}

    // Starts a frame: past the budget, drops the pages the latest frame drew nothing from.
    void BeginFrame();
    // The glyph of the character in the font, its cell placed; a glyph that cannot be drawn (no font, no
    // width, larger than a page can be) has no page. Valid until a BeginFrame drops its page.
    AtlasGlyph& Get(const GlyphFont& font, char32_t character);
    // Notes that the frame draws the glyph: its page stays, and its pixels are rendered by the next Render.
    void Use(AtlasGlyph& glyph) {
        glyph.page->lastUsed = _frame;
        if (!glyph.rendered && glyph.wanted != _frame) {
            glyph.wanted = _frame;
            _wanted.push_back(&glyph);
        }
    }
    // Renders the pixels of the glyphs the frame uses that have none yet, making their pages' textures; before
    // a frame is drawn.
    void Render();
    // Changes whenever pages were dropped: glyphs got before are no longer valid.
    std::uint64_t Generation() const { return _generation; }
    // Pages held (benchmarks check that a repeated frame adds no glyph textures).
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // The pages' pixels, counted against the budget whether or not their textures are made yet.
    std::size_t Bytes() const { return _bytes; }
    // The pixels of the textures made.
    std::size_t TextureBytes() const;
    int GlyphsRendered() const { return _rendered; }

  private:
    // Finds room for a glyph of the size and says where; one larger than a page can be gets none.
    void Place(int width, int height, AtlasGlyph& glyph);
    // A new page, its texture not made yet.
    AtlasPage* AddPage(int width, int height);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::size_t _budget;
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0, _generation = 0;
    AtlasPage* _rows = nullptr;  // the page glyphs are packed on in rows
    int _rowX = 0, _rowY = 0, _rowHeight = 0;
    std::unordered_map<std::uint64_t, std::unordered_map<char32_t, AtlasGlyph>> _glyphs;
    std::vector<AtlasGlyph*> _wanted;  // used this frame and not rendered yet
    int _rendered = 0;
};

}  // namespace engine::render
