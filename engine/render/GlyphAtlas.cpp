#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Utf.h"

namespace engine::render {
namespace {

// Transparent pixels between glyphs, so linear filtering takes nothing of a neighbour.
constexpr int kPadding = 1;

std::size_t PageBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// A transparent texture for a page. A GPU's starts undefined: it is cleared a strip of rows at a time.
TexturePtr PageTexture(SDL_Renderer* renderer, int width, int height) {
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        return nullptr;
    constexpr int kStripRows = 16;
    const std::vector<std::uint32_t> clear(static_cast<size_t>(width) * std::min(kStripRows, height), 0);
    for (int top = 0; top < height; top += kStripRows) {
        const SDL_Rect strip{0, top, width, std::min(kStripRows, height - top)};
        SDL_UpdateTexture(texture.get(), &strip, clear.data(), width * 4);
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

void GlyphAtlas::BeginFrame() {
    _wanted.clear();
    const std::uint64_t latest = _frame++;
    if (_bytes <= _budget)
        return;
    auto unused = [latest](const std::unique_ptr<AtlasPage>& page) { return page->lastUsed != latest; };
    if (std::none_of(_pages.begin(), _pages.end(), unused))
        return;
    for (auto& [key, glyphs] : _glyphs)
        std::erase_if(glyphs, [latest](const auto& entry) {
            return entry.second.page && entry.second.page->lastUsed != latest;
        });
    if (_rows && _rows->lastUsed != latest)
        _rows = nullptr;
    std::erase_if(_pages, [&](const std::unique_ptr<AtlasPage>& page) {
        if (!unused(page))
            return false;
        _bytes -= PageBytes(page->width, page->height);
        return true;
    });
    ++_generation;
}

AtlasPage* GlyphAtlas::AddPage(int width, int height) {
    _pages.push_back(std::make_unique<AtlasPage>(AtlasPage{nullptr, width, height, _frame}));
    _bytes += PageBytes(width, height);
    return _pages.back().get();
}

std::size_t GlyphAtlas::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : _pages)
        if (page->texture)
            bytes += PageBytes(page->width, page->height);
    return bytes;
}

void GlyphAtlas::Place(int width, int height, AtlasGlyph& glyph) {
    const int cellWidth = width + 2 * kPadding, cellHeight = height + 2 * kPadding;
    if (cellWidth > kLargestGlyph || cellHeight > kLargestGlyph)
        return;
    glyph.width = width;
    glyph.height = height;
    if (cellHeight > kPageHeight) {
        glyph.page = AddPage(cellWidth, cellHeight);
        glyph.x = glyph.y = kPadding;
        return;
    }
    if (!_rows || _rowX + cellWidth > kPageWidth) {
        _rowX = 0;
        _rowY += _rowHeight;
        _rowHeight = 0;
    }
    if (!_rows || _rowY + cellHeight > kPageHeight) {
        _rows = AddPage(kPageWidth, kPageHeight);
        _rowX = _rowY = _rowHeight = 0;
    }
    glyph.page = _rows;
    glyph.x = _rowX + kPadding;
    glyph.y = _rowY + kPadding;
    _rowX += cellWidth;
    _rowHeight = std::max(_rowHeight, cellHeight);
}

AtlasGlyph& GlyphAtlas::Get(const GlyphFont& font, char32_t character) {
    auto& glyphs = _glyphs[font.Key()];
    if (auto found = glyphs.find(character); found != glyphs.end())
        return found->second;
    AtlasGlyph glyph;
    glyph.font = font;
    glyph.character = character;
    // SDL_ttf renders a glyph as a text of one character, into a surface of the size it measures that text
    // at: the cell is placed now, at that size, and rendered when a drawn frame shows it. Glyphs are the
    // UTF-16 units of the UI model's texts: a surrogate or a character beyond them has none.
    const bool unit = character < 0xD800 || (character > 0xDFFF && character < 0x10000);
    int width = 0, height = 0;
    if (TTF_Font* opened = _fonts.Open(font.face, font.pixelSize, font.style, font.outline);
        opened && unit &&
        TTF_SizeUTF8(opened, ToUtf8(static_cast<char16_t>(character)).c_str(), &width, &height) == 0 &&
        width > 0 && height > 0)
        Place(width, height, glyph);
    return glyphs.emplace(character, glyph).first->second;
}

void GlyphAtlas::Render() {
    for (AtlasGlyph* glyph : _wanted) {
        if (glyph->rendered)
            continue;
        glyph->rendered = true;
        AtlasPage& page = *glyph->page;
        if (!page.texture)
            page.texture = PageTexture(_renderer, page.width, page.height);
        if (!page.texture)
            continue;  // the glyph is not drawn
        const GlyphFont& font = glyph->font;
        TTF_Font* opened = _fonts.Open(font.face, font.pixelSize, font.style, font.outline);
        SurfacePtr rendered(
            opened ? TTF_RenderGlyph32_Blended(opened, glyph->character, SDL_Color{255, 255, 255, 255})
                   : nullptr);
        SurfacePtr pixels(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                   : nullptr);
        if (!pixels)
            continue;  // the cell stays transparent
        // The rendering has the measured size; were it larger, it would be cut to its cell, not spill over a
        // neighbour.
        SDL_Rect area{glyph->x, glyph->y, std::min(glyph->width, pixels->w),
                      std::min(glyph->height, pixels->h)};
        SDL_UpdateTexture(page.texture.get(), &area, pixels->pixels, pixels->pitch);
        ++_rendered;
    }
    _wanted.clear();
}

}  // namespace engine::render
