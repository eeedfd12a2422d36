#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine::render {
namespace {

// Transparent pixels between glyphs, so linear filtering takes nothing of a neighbour.
constexpr int kPadding = 1;

std::size_t PageBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The character in UTF-8, as SDL_ttf renders a glyph: as a text of that one character.
std::string Utf8(char32_t character) {
    std::string out;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
    return out;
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
    TexturePtr texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        return nullptr;
    std::vector<std::uint32_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    SDL_UpdateTexture(texture.get(), nullptr, clear.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    _pages.push_back(std::make_unique<AtlasPage>(AtlasPage{std::move(texture), width, height, _frame}));
    _bytes += PageBytes(width, height);
    return _pages.back().get();
}

bool GlyphAtlas::Place(int width, int height, AtlasGlyph& glyph) {
    const int cellWidth = width + 2 * kPadding, cellHeight = height + 2 * kPadding;
    if (cellWidth > kLargestGlyph || cellHeight > kLargestGlyph)
        return false;
    glyph.width = width;
    glyph.height = height;
    if (cellHeight > kPageHeight) {
        glyph.page = AddPage(cellWidth, cellHeight);
        glyph.x = glyph.y = kPadding;
        return glyph.page != nullptr;
    }
    if (!_rows || _rowX + cellWidth > kPageWidth) {
        _rowX = 0;
        _rowY += _rowHeight;
        _rowHeight = 0;
    }
    if (!_rows || _rowY + cellHeight > kPageHeight) {
        _rows = AddPage(kPageWidth, kPageHeight);
        if (!_rows)
            return false;
        _rowX = _rowY = _rowHeight = 0;
    }
    glyph.page = _rows;
    glyph.x = _rowX + kPadding;
    glyph.y = _rowY + kPadding;
    _rowX += cellWidth;
    _rowHeight = std::max(_rowHeight, cellHeight);
    return true;
}

AtlasGlyph& GlyphAtlas::Get(const GlyphFont& font, char32_t character) {
    auto& glyphs = _glyphs[font.Key()];
    if (auto found = glyphs.find(character); found != glyphs.end())
        return found->second;
    AtlasGlyph glyph;
    glyph.font = font;
    glyph.character = character;
    // SDL_ttf renders a glyph as a text of one character, into a surface of the size it measures that text
    // at: the cell is placed now, at that size, and rendered when a drawn frame shows it.
    int width = 0, height = 0;
    if (TTF_Font* opened = _fonts.Open(font.face, font.pixelSize, font.style, font.outline);
        opened && TTF_SizeUTF8(opened, Utf8(character).c_str(), &width, &height) == 0 && width > 0 &&
        height > 0)
        Place(width, height, glyph);
    return glyphs.emplace(character, glyph).first->second;
}

void GlyphAtlas::Render() {
    for (AtlasGlyph* glyph : _wanted) {
        if (glyph->rendered)
            continue;
        glyph->rendered = true;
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
        SDL_UpdateTexture(glyph->page->texture.get(), &area, pixels->pixels, pixels->pitch);
        ++_rendered;
    }
    _wanted.clear();
}

}  // namespace engine::render
