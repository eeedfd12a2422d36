#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"

namespace engine::render {
namespace {

constexpr int kPadding = 1;  // transparent pixels between glyphs, so linear filtering takes nothing of a neighbour

}  // namespace

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize)
        return false;
    if (_pages.empty() || _rowX + width + 2 * kPadding > kPageSize) {
        _rowX = 0;
        _rowY += _rowHeight;
        _rowHeight = 0;
    }
    if (_pages.empty() || _rowY + height + 2 * kPadding > kPageSize) {
        TexturePtr page(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize,
                                          kPageSize));
        if (!page)
            return false;
        std::vector<std::uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(page.get(), nullptr, clear.data(), kPageSize * 4);
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
        _pages.push_back(std::move(page));
        _rowX = _rowY = _rowHeight = 0;
    }
    x = _rowX + kPadding;
    y = _rowY + kPadding;
    _rowX += width + 2 * kPadding;
    _rowHeight = std::max(_rowHeight, height + 2 * kPadding);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(std::uint64_t key, TTF_Font* font, char32_t character) {
    auto& glyphs = _glyphs[key];
    if (auto found = glyphs.find(character); found != glyphs.end())
        return found->second;
    AtlasGlyph glyph;
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    if (rendered) {
        SurfacePtr pixels(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (pixels && Place(pixels->w, pixels->h, glyph.x, glyph.y)) {
            glyph.page = _pages.back().get();
            glyph.width = pixels->w;
            glyph.height = pixels->h;
            SDL_Rect area{glyph.x, glyph.y, glyph.width, glyph.height};
            SDL_UpdateTexture(glyph.page, &area, pixels->pixels, pixels->pitch);
            ++_rendered;
        }
    }
    return glyphs.emplace(character, glyph).first->second;
}

}  // namespace engine::render
