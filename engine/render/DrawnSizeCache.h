#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/Sdl.h"
#include "engine/render/SvgDocument.h"

struct SDL_Renderer;

namespace engine::render {

// SVG art rasterised at the pixel size it is drawn: a whole sprite, or a rectangle of it (a nine-slice part,
// a tile, a fill), so that it is copied one pixel to one pixel instead of scaled. A part is found while the
// draw lists are built and rasterised only when a frame is drawn. Parts not used in the latest frame are
// dropped, oldest first, once the textures pass the byte budget, so a resize or many sizes cannot grow it
// without limit; and a picture none of whose parts was used for kIdleFrames frames (a window no longer
// shown) is dropped with its parts, parsed and rasterised again if it comes back.
class DrawnSizeCache {
  public:
    // One rectangle of one picture at one pixel size.
    struct Part {
        const SvgDocument* document;
        Rect region;  // in fractions of the picture's size, from its top left
        int width, height;
        TexturePtr texture;
        bool failed = false;
        // An opaque part of one colour, held as that one pixel and stretched (see Rasterise).
        bool onePixel = false;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;
    // Parts noted but never drawn (headless frames nobody looked at) are dropped past this many.
    static constexpr std::size_t kMaxParts = 4096;
    // Two seconds at 60 frames a second: a window closed and opened again at once keeps its art.
    static constexpr std::uint64_t kIdleFrames = 120;
    // A part larger than this is first rasterised in bands of about this size, to learn whether it is held as
    // one pixel before its whole picture is made.
    static constexpr std::size_t kBandBytes = std::size_t{256} << 10;

    explicit DrawnSizeCache(SDL_Renderer* renderer, std::size_t budget = kDefaultBudget)
        : _renderer(renderer), _budget(budget) {}

    // Starts a frame: drops the parts the budget has no room for.
    void BeginFrame();
    struct Picture;
    // The picture when it is an SVG this cache can draw (parsed on first use), or null: a picture held in
    // memory, a bitmap, or a file that cannot be read. Stays valid until the next BeginFrame.
    Picture* Drawable(const std::string& name);
    // The part of a drawable picture, noted as used in this frame. Stays valid until the next BeginFrame.
    Part& Find(Picture& picture, const Rect& region, int width, int height);
    // The part's texture, rasterised when first asked; null when it cannot be drawn.
    SDL_Texture* Texture(Part& part);

    std::size_t Bytes() const { return _bytes; }
    // How many parts were rasterised so far (a repeated frame rasterises none).
    int PartsMade() const { return _made; }

  private:
    struct Key {
        float x, y, w, h;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // Whether parts are rasterised straight into their textures' pixels (a software renderer), not copied.
    bool RasterisesInPlace();
    // Drops the pictures not used since the frame.
    void DropPicturesUnusedSince(std::uint64_t frame);
    // Rasterises the part; an opaque part of one colour is kept as one pixel, stretched when drawn, which
    // gives the same pixels (every drawn pixel takes that colour through the same tint and blending).
    TexturePtr Rasterise(const Part& part, std::string& error);
    // The colour of a part larger than a band when it is opaque and of one colour all over, found band by band
    // (the first band tells most art apart); none for any other, or when a band cannot be drawn.
    static std::optional<std::uint32_t> PlainColourByBands(const Part& part);
    TexturePtr OnePixel(std::uint32_t colour, std::string& error);
    // A texture of the pixels, their opacity noted.
    TexturePtr TextureOf(SDL_Surface& pixels, std::string& error);

  public:
    struct Picture {
        std::unique_ptr<SvgDocument> document;  // null when the picture is no readable SVG
        std::unordered_map<Key, Part, KeyHash> parts;
        std::uint64_t lastUsed = 0;
    };

  private:
    SDL_Renderer* _renderer;
    std::size_t _budget;
    std::optional<bool> _inPlace;
    std::unordered_map<std::string, Picture> _pictures;
    std::size_t _bytes = 0;
    std::size_t _count = 0;
    std::uint64_t _frame = 0;
    int _made = 0;
};

}  // namespace engine::render
