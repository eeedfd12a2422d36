#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Sdl.h"

struct SDL_Renderer;

namespace engine::render {

// The renderer's textures, by picture name: a picture held in memory under the name (MemoryPictures) first,
// made again when it is replaced and dropped when it goes; otherwise the file (see ImageFiles), loaded on
// first use. SVGs are rasterised at the art scale (pixels per unit of the SVG); a new scale drops them so they
// are drawn again sharp. A picture that cannot be read is logged once by name and shown as a checkered
// placeholder. (Upright SVG art of a steady size is drawn from DrawnSizeCache instead.)
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    SDL_Texture* Get(const std::string& name);
    // Adds a texture of the caller's pixels under a name (pictures made in memory).
    void Put(const std::string& name, SDL_Surface& pixels);
    void SetArtScale(float scale);
    float ArtScale() const { return _artScale; }
    SDL_Texture* Placeholder();
    // Whether every pixel of the texture is fully opaque (known of the textures made here), so that it can be
    // drawn without blending where it is drawn fully opaque.
    static bool IsOpaque(SDL_Texture* texture);
    // Marks the texture made of the pixels as opaque when every pixel is.
    static void NoteOpacity(SDL_Texture* texture, const SDL_Surface& pixels);
    // How many textures were made so far (benchmarks check that a repeated frame makes none).
    int TexturesMade() const { return _made; }

  private:
    struct MemoryTexture {
        TexturePtr texture;
        std::uint64_t revision = 0;
    };
    SDL_Texture* FromMemory(const std::string& name);

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, MemoryTexture> _memory;
    float _artScale = 1;
    std::unordered_map<std::string, TexturePtr> _textures;
    std::unordered_set<std::string> _reported;
    TexturePtr _placeholder;
    int _made = 0;
};

}  // namespace engine::render
