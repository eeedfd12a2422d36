/*
 * Keeps SVG parts as textures of the exact pixel size they are drawn at. BeginFrame opens a frame
 * and evicts; after it, Drawable finds or parses a picture, Find notes a part of it as used, and
 * Texture rasterises that part when first asked. The byte and part totals are kept beside the
 * maps, so code that adds or erases parts must adjust them as well. Rasterise stores a part of one
 * opaque colour as a single pixel, and otherwise either draws into a locked texture or makes a
 * texture from a surface.
 */
#include "engine/render/DrawnSizeCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/TextureCache.h"

namespace engine::render {

std::size_t DrawnSizeCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = 0;
    // Floats are hashed by their exact bits, with no rounding, so regions that differ slightly
    // count as separate parts.
    for (std::uint32_t word : {std::bit_cast<std::uint32_t>(key.x), std::bit_cast<std::uint32_t>(key.y),
                               std::bit_cast<std::uint32_t>(key.w), std::bit_cast<std::uint32_t>(key.h),
                               static_cast<std::uint32_t>(key.width), static_cast<std::uint32_t>(key.height)})
        hash = (hash ^ word) * 0x100000001b3ull;
    return hash;
}

void DrawnSizeCache::DropPicturesUnusedSince(std::uint64_t frame) {
    for (auto picture = _pictures.begin(); picture != _pictures.end();) {
        if (picture->second.lastUsed >= frame) {
            ++picture;
            continue;
        }
        // The totals are reduced before the erase, which destroys the parts and their textures.
        for (const auto& [key, part] : picture->second.parts)
            _bytes -= part.bytes;
        _count -= picture->second.parts.size();
        picture = _pictures.erase(picture);
    }
}

void DrawnSizeCache::BeginFrame() {
    // The number of the frame just ended; _frame now names the new one. With kIdleFrames at 120
    // the sweep runs at 180, 240, 300 and so on: a picture last used in frame 59 goes at 180, one
    // last used in frame 60 goes at 240.
    const std::uint64_t latest = _frame++;
    // Looked for once a second or so, so that a frame's cost does not grow with the pictures held.
    if (latest > kIdleFrames && latest % (kIdleFrames / 2) == 0)
        DropPicturesUnusedSince(latest - kIdleFrames);
    if (_bytes <= _budget && _count <= kMaxParts)
        return;
    // Parts of the latest frame stay: they would only be made again at once.
    using Entry = std::pair<Picture*, std::unordered_map<Key, Part, KeyHash>::iterator>;
    std::vector<Entry> old;
    for (auto& [name, picture] : _pictures)
        for (auto part = picture.parts.begin(); part != picture.parts.end(); ++part)
            if (part->second.lastUsed != latest)
                old.emplace_back(&picture, part);
    std::sort(old.begin(), old.end(), [](const Entry& a, const Entry& b) {
        return a.second->second.lastUsed < b.second->second.lastUsed;
    });
    // If the latest frame alone passes the budget, every older part goes and the cache stays above
    // it.
    for (const auto& [picture, part] : old) {
        if (_bytes <= _budget && _count <= kMaxParts)
            break;
        // A part that was never rasterised has zero bytes, so dropping it lowers only the count.
        _bytes -= part->second.bytes;
        --_count;
        // Erasing from an unordered_map invalidates only the erased iterator, so the others
        // gathered in old remain usable.
        picture->parts.erase(part);
    }
}

DrawnSizeCache::Picture* DrawnSizeCache::Drawable(const std::string& name) {
    // Asked on every call and ahead of the held pictures, so a memory picture wins even over an
    // SVG parsed earlier under the same name.
    if (MemoryPictures::Find(name))
        return nullptr;
    auto found = _pictures.find(name);
    if (found == _pictures.end()) {
        // Bitmaps and unreadable files are stored too, with a null document, so that the file is
        // not tried again at every call. Such an entry lasts until the idle sweep drops it.
        Picture made;
        if (ImageFiles::IsSvg(name)) {
            std::string error;
            made.document = SvgDocument::Open(ImageFiles::PathOf(name), error);
        }
        found = _pictures.emplace(name, std::move(made)).first;
    }
    found->second.lastUsed = _frame;
    return found->second.document ? &found->second : nullptr;
}

DrawnSizeCache::Part& DrawnSizeCache::Find(Picture& held, const Rect& region, int width, int height) {
    const Key key{region.x, region.y, region.width, region.height, width, height};
    // An existing part is returned with its texture; only a new key adds one. The part borrows the
    // document its picture owns, so it must not outlive that picture.
    auto [found, made] =
        held.parts.try_emplace(key, Part{held.document.get(), region, width, height, nullptr});
    if (made)
        ++_count;
    found->second.lastUsed = _frame;
    return found->second;
}

bool DrawnSizeCache::RasterisesInPlace() {
    if (!_inPlace) {
        // A software renderer's texture is a surface in memory; in place only where it holds what a texture
        // made of the rasterised surface would (the same format), so the pixels drawn stay the same.
        SDL_RendererInfo info{};
        bool software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        Uint32 format = 0;
        SurfacePtr probe(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        if (software && probe) {
            TexturePtr made(SDL_CreateTextureFromSurface(_renderer, probe.get()));
            if (made)
                SDL_QueryTexture(made.get(), &format, nullptr, nullptr, nullptr);
        }
        // The format is still 0 when the renderer is not a software one or the probe failed, so
        // each of those cases answers false. The answer is kept and the probe is not repeated.
        _inPlace = format == SDL_PIXELFORMAT_RGBA32;
    }
    return *_inPlace;
}

namespace {

// The one pixel of an opaque picture of one colour (the middle of a plain panel), if it is one.
std::optional<Uint32> OpaqueColour(const SDL_Surface& pixels) {
    if (pixels.format->format != SDL_PIXELFORMAT_RGBA32 || pixels.w * pixels.h < 2)
        return std::nullopt;
    const auto* rows = static_cast<const unsigned char*>(pixels.pixels);
    Uint32 first;
    std::memcpy(&first, rows, sizeof first);
    // RGBA32 fixes the order of bytes in memory, so the fourth byte is alpha whatever the
    // machine's byte order.
    if (reinterpret_cast<const unsigned char*>(&first)[3] != 255)
        return std::nullopt;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x)
            if (row[x] != first)
                return std::nullopt;
    }
    return first;
}

// The rows of a band of a part of that width.
int BandRows(int width) {
    // A width of 600 takes 2400 bytes a row, which gives 109 rows. Past 65536 pixels a row is
    // larger than a band, and the band is then one row.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    return static_cast<int>(std::max<std::size_t>(1, DrawnSizeCache::kBandBytes / rowBytes));
}

}  // namespace

std::optional<std::uint32_t> DrawnSizeCache::PlainColourByBands(const Part& part) {
    const int rows = BandRows(part.width);
    std::optional<Uint32> plain;
    std::string error;
    SurfacePtr band;
    // A part of 600 x 334 is read in bands starting at rows 0, 109, 218 and 327, the last only 7
    // rows high. The surface is made again only when the height changes.
    for (int top = 0; top < part.height; top += rows) {
        const int height = std::min(rows, part.height - top);
        if (!band || band->h != height)
            band.reset(SDL_CreateRGBSurfaceWithFormat(0, part.width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!band)
            return std::nullopt;
        // The surface still holds the band before it, which would show through wherever the art is
        // transparent.
        std::memset(band->pixels, 0, static_cast<std::size_t>(band->h) * static_cast<std::size_t>(band->pitch));
        // A failure here only means the colour is not known; Rasterise then goes on to the whole
        // picture.
        if (!part.document->RasteriseRows(part.region, part.height, top, *band, error))
            return std::nullopt;
        const std::optional<Uint32> colour = OpaqueColour(*band);
        if (!colour || (plain && *colour != *plain))
            return std::nullopt;
        plain = colour;
    }
    return plain;
}

TexturePtr DrawnSizeCache::OnePixel(std::uint32_t colour, std::string& error) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixel) {
        error = SDL_GetError();
        return nullptr;
    }
    // The colour was copied out of RGBA32 memory as raw bytes, so copying it back keeps the
    // channels in order.
    std::memcpy(pixel->pixels, &colour, sizeof colour);
    return TextureOf(*pixel, error);
}

TexturePtr DrawnSizeCache::TextureOf(SDL_Surface& pixels, std::string& error) {
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, &pixels));
    if (!texture) {
        error = SDL_GetError();
        return nullptr;
    }
    TextureCache::NoteOpacity(texture.get(), pixels);
    return texture;
}

TexturePtr DrawnSizeCache::Rasterise(const Part& part, std::string& error) {
    // A part larger than a band is told plain by its bands; a smaller one by its whole picture.
    const bool banded = BandRows(part.width) < part.height;
    if (banded)
        if (const std::optional<Uint32> colour = PlainColourByBands(part))
            return OnePixel(*colour, error);
    // For a banded part the bands were already asked, so the whole picture is not scanned again.
    auto plainColour = [banded](const SDL_Surface& pixels) {
        return banded ? std::nullopt : OpaqueColour(pixels);
    };
    if (RasterisesInPlace()) {
        TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             part.width, part.height));
        SDL_Surface* pixels = nullptr;
        if (!texture || SDL_LockTextureToSurface(texture.get(), nullptr, &pixels) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        // The locked surface belongs to the lock, so the colour and the opacity are read before
        // the texture is unlocked.
        const bool drawn = part.document->RasteriseInto(part.region, *pixels, error);
        const std::optional<Uint32> colour = drawn ? plainColour(*pixels) : std::nullopt;
        if (drawn)
            TextureCache::NoteOpacity(texture.get(), *pixels);
        SDL_UnlockTexture(texture.get());
        // The full-size texture is released on return and only the single pixel is kept.
        if (colour)
            return OnePixel(*colour, error);
        return drawn ? std::move(texture) : nullptr;
    }
    SurfacePtr pixels = part.document->Rasterise(part.region, part.width, part.height, error);
    if (!pixels)
        return nullptr;
    if (const std::optional<Uint32> colour = plainColour(*pixels))
        return OnePixel(*colour, error);
    return TextureOf(*pixels, error);
}

SDL_Texture* DrawnSizeCache::Texture(Part& part) {
    // A failure is remembered in the part, so it is tried and logged once instead of at every
    // frame.
    if (part.texture || part.failed)
        return part.texture.get();
    std::string error;
    part.texture = Rasterise(part, error);
    if (!part.texture) {
        part.failed = true;
        Log::Error("A picture cannot be drawn at " + std::to_string(part.width) + " x " +
                   std::to_string(part.height) + ": " + error);
        return nullptr;
    }
    ++_made;
    SDL_SetTextureBlendMode(part.texture.get(), SDL_BLENDMODE_BLEND);
    // Nearest sampling keeps a one-to-one copy exact and spreads a single pixel without blending
    // its edges.
    SDL_SetTextureScaleMode(part.texture.get(), SDL_ScaleModeNearest);
    // The texture is asked for its size because it may be one pixel standing for a larger part.
    // The budget is charged for what is held: a plain part of 600 x 334 costs 4 bytes instead of
    // 801600.
    int width = 0, height = 0;
    SDL_QueryTexture(part.texture.get(), nullptr, nullptr, &width, &height);
    part.onePixel = width == 1 && height == 1 && part.width * part.height > 1;
    part.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    _bytes += part.bytes;
    return part.texture.get();
}

}  // namespace engine::render
