#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/testing/SamePixels.h"
#include "engine/ui/Font.h"

namespace engine::render {
namespace {

struct Placed {
    AtlasGlyph glyph;
    char32_t character;
    int pixelSize;
};

// The glyph's cell as its page holds it, copied unblended to a surface of its own.
SurfacePtr PagePixels(RenderTarget& target, const AtlasGlyph& glyph) {
    SDL_Renderer* renderer = target.Renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_Texture* page = glyph.page->texture.get();
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    const SDL_Rect cell{glyph.x, glyph.y, glyph.width, glyph.height};
    const SDL_Rect at{0, 0, glyph.width, glyph.height};
    SDL_RenderCopy(renderer, page, &cell, &at);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SurfacePtr frame = target.ReadPixels();
    SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, glyph.width, glyph.height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame.get(), &at, cut.get(), nullptr);
    return cut;
}

// Whether the glyph's cell holds SDL_ttf's own rendering of the character.
bool HoldsTtfsRendering(RenderTarget& target, TTF_Font* font, char32_t character, const AtlasGlyph& glyph) {
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    SurfacePtr shown = PagePixels(target, glyph);
    return rendered && testing::SamePixels(rendered.get(), shown.get());
}

// An off-screen target large enough to show any glyph the tests read back, and the default font's face.
class GlyphAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_GE(face, 0) << "no default font is installed"; }

    std::unique_ptr<RenderTarget> target = RenderTarget::Offscreen(420, 420);
    FontLibrary fonts;
    const int face = fonts.PrimaryFace(nullptr);
};

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Glyphs of many sizes fill rows and further pages, and a glyph too tall for a page's rows takes a page of
// its own size: every glyph lies inside its page, none overlaps another, and each still holds SDL_ttf's
// rendering of it once all are placed.
TEST_F(GlyphAtlasTest, GlyphsOfManySizesKeepTheirOwnPixelsOnSmallPages) {
    GlyphAtlas atlas(target->Renderer(), fonts);
    const std::u32string characters = U"AWgjQ8&";
    std::vector<Placed> placed;
    atlas.BeginFrame();
    for (int pixelSize : {9, 24, 60, 96, 120, 150, 230, 340})
        for (char32_t character : characters) {
            AtlasGlyph& glyph = atlas.Get({face, pixelSize, 0}, character);
            atlas.Use(glyph);
            placed.push_back({glyph, character, pixelSize});
        }
    EXPECT_GT(atlas.PageCount(), 2) << "the rows fill a page and go on to another";
    EXPECT_EQ(atlas.GlyphsRendered(), 0) << "nothing is rendered before a frame is drawn";
    EXPECT_EQ(atlas.TextureBytes(), 0u) << "no page holds pixels before a frame is drawn";
    atlas.Render();
    EXPECT_EQ(atlas.GlyphsRendered(), static_cast<int>(placed.size()));
    EXPECT_EQ(atlas.TextureBytes(), atlas.Bytes());

    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& one = placed[i];
        SCOPED_TRACE("size " + std::to_string(one.pixelSize) + ", character " +
                     std::to_string(one.character));
        const AtlasGlyph& glyph = one.glyph;
        ASSERT_NE(glyph.page, nullptr);
        int width = 0, height = 0;
        SDL_QueryTexture(glyph.page->texture.get(), nullptr, nullptr, &width, &height);
        EXPECT_EQ(width, glyph.page->width);
        EXPECT_EQ(height, glyph.page->height);
        EXPECT_TRUE(glyph.x >= 1 && glyph.y >= 1 && glyph.x + glyph.width < width &&
                    glyph.y + glyph.height < height)
            << "inside its page, with a transparent pixel around it";
        if (glyph.height + 2 > GlyphAtlas::kPageHeight) {
            EXPECT_TRUE(width == glyph.width + 2 && height == glyph.height + 2) << "a page of its own size";
        }
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(Overlap(glyph, placed[k].glyph)) << "overlaps glyph " << k;

        EXPECT_TRUE(HoldsTtfsRendering(*target, fonts.Open(face, one.pixelSize, 0), one.character, glyph))
            << "the page holds the glyph's own pixels";
    }
}

// Past the budget, a frame drops the pages the frame before it drew nothing from (a tween's passing sizes),
// with their glyphs: those of the pages still drawn from stay, and a dropped glyph asked again is rendered
// again.
TEST_F(GlyphAtlasTest, PagesTheLatestFrameDidNotDrawFromAreDroppedPastTheBudget) {
    GlyphAtlas atlas(target->Renderer(), fonts,
                     std::size_t{GlyphAtlas::kPageWidth} * GlyphAtlas::kPageHeight * 4);
    atlas.BeginFrame();
    AtlasGlyph& steady = atlas.Get({face, 20, 0}, U'K');
    atlas.Use(steady);
    atlas.Render();
    const AtlasGlyph kept = steady;
    for (int pixelSize = 60; pixelSize < 140; pixelSize += 8)  // a text growing frame by frame
        for (char32_t character : std::u32string(U"Passing"))
            atlas.Get({face, pixelSize, 0}, character);
    const int lastSize = 132;
    const AtlasGlyph last = atlas.Get({face, lastSize, 0}, U'g');
    ASSERT_GT(atlas.PageCount(), 2);
    ASSERT_NE(last.page, kept.page);
    EXPECT_EQ(atlas.TextureBytes(), std::size_t{GlyphAtlas::kPageWidth} * GlyphAtlas::kPageHeight * 4)
        << "only the page of the glyph drawn holds pixels";
    atlas.Use(steady);
    atlas.BeginFrame();
    EXPECT_GT(atlas.PageCount(), 2) << "every page was made in the latest frame";
    const std::uint64_t generation = atlas.Generation();

    atlas.Use(steady);  // the next frame draws the steady text only
    atlas.BeginFrame();
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.Bytes(), std::size_t{GlyphAtlas::kPageWidth} * GlyphAtlas::kPageHeight * 4);
    EXPECT_NE(atlas.Generation(), generation) << "texts holding glyphs of dropped pages must ask again";
    const int rendered = atlas.GlyphsRendered();
    AtlasGlyph& again = atlas.Get({face, 20, 0}, U'K');
    AtlasGlyph& back = atlas.Get({face, lastSize, 0}, U'g');
    atlas.Use(again);
    atlas.Use(back);
    atlas.Render();
    EXPECT_EQ(atlas.GlyphsRendered(), rendered + 1)
        << "a glyph of a dropped page is rendered again, one of a kept page is not";
    EXPECT_TRUE(again.page == kept.page && again.x == kept.x && again.y == kept.y);
    ASSERT_NE(back.page, nullptr);
    EXPECT_TRUE(HoldsTtfsRendering(*target, fonts.Open(face, lastSize, 0), U'g', back));
    EXPECT_TRUE(HoldsTtfsRendering(*target, fonts.Open(face, 20, 0), U'K', again));

    atlas.Use(again);
    atlas.Use(back);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.PageCount(), 2) << "pages the latest frame drew from stay, past the budget too";
}

// A cell is placed before its glyph is rendered, at the size SDL_ttf measures the glyph at: that size is the
// size of its rendering, for every glyph of the packaged fonts at sizes, styles and outlines texts use.
TEST_F(GlyphAtlasTest, EveryGlyphOfThePackagedFontsIsRenderedAtTheSizeItsCellWasPlacedAt) {
    GlyphAtlas atlas(target->Renderer(), fonts);
    struct Case {
        int pixelSize, style, outline;
    };
    const Case cases[] = {{9, 0, 0},
                          {17, 0, 0},
                          {26, 0, 0},
                          {40, 0, 0},
                          {64, 0, 0},
                          {97, 0, 0},
                          {26, FontLibrary::kBold, 0},
                          {40, FontLibrary::kItalic, 0},
                          {26, 0, 2},
                          {53, FontLibrary::kBold, 5}};
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Bold", "Noto Sans", "Noto Sans Bold"}) {
        const ui::Font font(family);
        const int packaged = fonts.PrimaryFace(&font);
        ASSERT_GE(packaged, 0) << family;
        TTF_Font* any = fonts.Open(packaged, 20, 0);
        ASSERT_NE(any, nullptr) << family;
        std::u32string characters;
        for (char32_t character = 0x20; character < 0x10000; ++character)
            if ((character < 0xD800 || character > 0xDFFF) && TTF_GlyphIsProvided32(any, character))
                characters += character;
        ASSERT_GT(characters.size(), 500u) << family;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(family) + " at " + std::to_string(c.pixelSize) + ", style " +
                         std::to_string(c.style) + ", outline " + std::to_string(c.outline));
            int differing = 0, checked = 0;
            for (char32_t character : characters) {
                if (++checked % 64 == 0)
                    atlas.BeginFrame();  // past the budget, the latest pages go
                const AtlasGlyph& glyph = atlas.Get({packaged, c.pixelSize, c.style, c.outline}, character);
                SurfacePtr rendered(
                    TTF_RenderGlyph32_Blended(fonts.Open(packaged, c.pixelSize, c.style, c.outline),
                                              character, SDL_Color{255, 255, 255, 255}));
                const bool placeable = rendered && rendered->w + 2 <= GlyphAtlas::kLargestGlyph &&
                                       rendered->h + 2 <= GlyphAtlas::kLargestGlyph;
                const bool same =
                    placeable ? glyph.page && glyph.width == rendered->w && glyph.height == rendered->h
                              : !glyph.page;
                if (!same && ++differing <= 5)
                    ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(character) << std::dec
                                  << ": cell " << glyph.width << " x " << glyph.height << ", rendered "
                                  << (rendered ? rendered->w : 0) << " x " << (rendered ? rendered->h : 0);
            }
            EXPECT_EQ(differing, 0);
        }
    }
    EXPECT_EQ(atlas.GlyphsRendered(), 0);
}

// Only a frame that is drawn renders glyphs, and only those it shows: a glyph shown by a frame whose picture
// nobody read is rendered when a later drawn frame shows it, once however often the frame shows it.
TEST_F(GlyphAtlasTest, GlyphsAreRenderedWhenADrawnFrameShowsThem) {
    GlyphAtlas atlas(target->Renderer(), fonts);
    struct Frame {
        std::u32string shown;
        bool drawn;
        int renderedSoFar;
    };
    const Frame frames[] = {{U"ab", false, 0}, {U"cc", true, 1}, {U"ac", true, 2}};
    for (const Frame& frame : frames) {
        atlas.BeginFrame();
        for (char32_t character : frame.shown)
            atlas.Use(atlas.Get({face, 30, 0}, character));
        if (frame.drawn)
            atlas.Render();
        EXPECT_EQ(atlas.GlyphsRendered(), frame.renderedSoFar);
        if (!frame.drawn)
            continue;
        for (char32_t character : frame.shown)
            EXPECT_TRUE(HoldsTtfsRendering(*target, fonts.Open(face, 30, 0), character,
                                           atlas.Get({face, 30, 0}, character)));
    }
}

}  // namespace
}  // namespace engine::render
