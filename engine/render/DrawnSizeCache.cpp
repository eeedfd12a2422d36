#include "engine/render/DrawnSizeCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/TextureCache.h"

namespace engine::render {

std::size_t DrawnSizeCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = 0;
    for (std::uint32_t word : {std::bit_cast<std::uint32_t>(key.x), std::bit_cast<std::uint32_t>(key.y),
                               std::bit_cast<std::uint32_t>(key.w), std::bit_cast<std::uint32_t>(key.h),
                               static_cast<std::uint32_t>(key.width), static_cast<std::uint32_t>(key.height)})
        hash = (hash ^ word) * 0x100000001b3ull;
    return hash;
}

void DrawnSizeCache::BeginFrame() {
    const std::uint64_t latest = _frame++;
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
    for (const auto& [picture, part] : old) {
        if (_bytes <= _budget && _count <= kMaxParts)
            break;
        _bytes -= part->second.bytes;
        --_count;
        picture->parts.erase(part);
    }
}

DrawnSizeCache::Picture* DrawnSizeCache::Drawable(const std::string& name) {
    if (MemoryPictures::Find(name))
        return nullptr;
    auto found = _pictures.find(name);
    if (found == _pictures.end()) {
        Picture made;
        if (ImageFiles::IsSvg(name)) {
            std::string error;
            made.document = SvgDocument::Open(ImageFiles::PathOf(name), error);
        }
        found = _pictures.emplace(name, std::move(made)).first;
    }
    return found->second.document ? &found->second : nullptr;
}

DrawnSizeCache::Part& DrawnSizeCache::Find(Picture& held, const Rect& region, int width, int height) {
    const Key key{region.x, region.y, region.width, region.height, width, height};
    auto [found, made] =
        held.parts.try_emplace(key, Part{held.document.get(), region, width, height, nullptr});
    if (made)
        ++_count;
    found->second.lastUsed = _frame;
    return found->second;
}

SDL_Texture* DrawnSizeCache::Texture(Part& part) {
    if (part.texture || part.failed)
        return part.texture.get();
    std::string error;
    SurfacePtr pixels = part.document->Rasterise(part.region, part.width, part.height, error);
    if (pixels)
        part.texture.reset(SDL_CreateTextureFromSurface(_renderer, pixels.get()));
    if (!part.texture) {
        part.failed = true;
        Log::Error("A picture cannot be drawn at " + std::to_string(part.width) + " x " +
                   std::to_string(part.height) + ": " + (pixels ? SDL_GetError() : error));
        return nullptr;
    }
    ++_made;
    TextureCache::NoteOpacity(part.texture.get(), *pixels);
    SDL_SetTextureBlendMode(part.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(part.texture.get(), SDL_ScaleModeNearest);
    part.bytes = static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height) * 4;
    _bytes += part.bytes;
    return part.texture.get();
}

}  // namespace engine::render
