/*
 * Turns pictures into SDL textures and keeps them by name. Get asks the pictures in memory first,
 * then the textures already made, and loads a file last; a null entry in the map records a failed
 * picture. The cache owns the textures and hands out raw pointers, which end when an entry is
 * replaced or dropped, so SetArtScale has to run before a frame collects pointers from Get.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/MemoryPictures.h"

namespace engine::render {
namespace {

// The user data of a texture whose pixels are all opaque.
constexpr char kOpaque = 'o';

// Whether the pixels have no alpha channel or a full alpha everywhere (checked for 32-bit pixels only).
bool AllOpaque(const SDL_Surface& pixels) {
    const SDL_PixelFormat& format = *pixels.format;
    // A colour key makes matching pixels transparent whatever their alpha says.
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(&pixels)))
        return false;
    if (format.Amask == 0)
        return true;
    // Pixels that are not 32-bit or need locking are not read here; they count as not opaque,
    // which costs speed and not correctness.
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(&pixels))
        return false;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x)
            if ((row[x] & format.Amask) != format.Amask)
                return false;
    }
    return true;
}

}  // namespace

// The mark is the address of kOpaque, not its value, so user data set elsewhere does not match.
bool TextureCache::IsOpaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &kOpaque;
}

void TextureCache::NoteOpacity(SDL_Texture* texture, const SDL_Surface& pixels) {
    if (AllOpaque(pixels))
        SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaque));
}

SDL_Texture* TextureCache::Get(const std::string& name) {
    if (SDL_Texture* held = FromMemory(name))
        return held;
    // A null entry means an earlier attempt failed; answering with the placeholder avoids reading
    // the file again at each use.
    if (auto found = _textures.find(name); found != _textures.end())
        return found->second ? found->second.get() : Placeholder();
    std::string error;
    SurfacePtr pixels = ImageFiles::Load(name, _artScale, error);
    if (!pixels) {
        if (_reported.insert(name).second)
            Log::Error("Picture " + name + " cannot be read: " + error);
        _textures.emplace(name, nullptr);
        return Placeholder();
    }
    Put(name, *pixels);
    return _textures[name].get();
}

SDL_Texture* TextureCache::FromMemory(const std::string& name) {
    const MemoryPictures::Picture* picture = MemoryPictures::Find(name);
    if (!picture) {
        // The picture has left memory, so its texture goes too and Get moves on to the file of
        // that name.
        _memory.erase(name);
        return nullptr;
    }
    MemoryTexture& made = _memory[name];
    // The revision tells a replaced picture from the one this texture was made of. A missing
    // texture does not pass either, so a failed creation is tried again at the next request.
    if (made.texture && made.revision == picture->revision)
        return made.texture.get();
    made.revision = picture->revision;
    made.texture.reset(SDL_CreateTextureFromSurface(_renderer, picture->pixels.get()));
    if (!made.texture) {
        if (_reported.insert(name).second)
            Log::Error("Picture " + name + " cannot become a texture: " + SDL_GetError());
        return Placeholder();
    }
    ++_made;
    NoteOpacity(made.texture.get(), *picture->pixels);
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture.get(), picture->filterMode == FilterMode::Point
                                                    ? SDL_ScaleModeNearest
                                                    : SDL_ScaleModeLinear);
    return made.texture.get();
}

void TextureCache::Put(const std::string& name, SDL_Surface& pixels) {
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, &pixels));
    if (!texture) {
        if (_reported.insert(name).second)
            Log::Error("Picture " + name + " cannot become a texture: " + SDL_GetError());
        _textures[name] = nullptr;
        return;
    }
    ++_made;
    NoteOpacity(texture.get(), pixels);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    _textures[name] = std::move(texture);
}

void TextureCache::SetArtScale(float scale) {
    // Quarter steps, so that a window dragged wider does not rasterise every picture at every frame.
    float stepped = std::max(0.25f, std::ceil(scale * 4) / 4);
    // Steps are rounded up so that art is not rasterised too small: 1.1 becomes ceil(4.4) / 4 =
    // 1.25, and 1.2 gives the same, leaving the textures alone. Quarters are exact in a float, so
    // plain equality works.
    if (stepped == _artScale)
        return;
    _artScale = stepped;
    // Raster files do not depend on the scale and stay. Failed SVGs are dropped as well, and so
    // get another attempt.
    std::erase_if(_textures, [](const auto& entry) {
        const std::string& name = entry.first;
        return name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0;
    });
}

SDL_Texture* TextureCache::Placeholder() {
    if (_placeholder)
        return _placeholder.get();
    constexpr int kSide = 8;
    SurfacePtr checker(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Squares of two pixels alternate: x 0 and 1 in row 0 are magenta, x 2 and 3 dark.
            bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            auto* pixel = static_cast<uint8_t*>(checker->pixels) + y * checker->pitch + x * 4;
            pixel[0] = magenta ? 255 : 40;
            pixel[1] = magenta ? 0 : 40;
            pixel[2] = magenta ? 255 : 40;
            pixel[3] = 255;
        }
    _placeholder.reset(SDL_CreateTextureFromSurface(_renderer, checker.get()));
    SDL_SetTextureScaleMode(_placeholder.get(), SDL_ScaleModeNearest);
    ++_made;
    return _placeholder.get();
}

}  // namespace engine::render
