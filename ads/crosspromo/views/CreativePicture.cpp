/*
 * Turns picture bytes into a texture handle whose name is the key of its pixels in the renderer's
 * memory pictures, and removes both again.
 */
#include "ads/crosspromo/views/CreativePicture.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/MemoryPictures.h"

namespace Orvanta::CrossPromo {

std::shared_ptr<engine::ui::Texture> DecodeCreativePicture(const std::optional<engine::Bytes>& bytes,
                                                           const std::string& name) {
    // Bytes that never arrived give null without a warning here.
    if (!bytes)
        return nullptr;
    std::string error;
    engine::render::SurfacePtr pixels = engine::render::ImageFiles::Decode(*bytes, error);
    if (!pixels) {
        engine::Log::Warning("[CrossPromo] A creative picture cannot be decoded: " + error);
        return nullptr;
    }
    // The size is read before the next line moves the pixels away.
    auto texture = std::make_shared<engine::ui::Texture>(name, pixels->w, pixels->h);
    engine::render::MemoryPictures::Put(name, std::move(pixels), engine::render::FilterMode::Bilinear);
    return texture;
}

void ReleaseCreativePicture(std::shared_ptr<engine::ui::Texture>& texture) {
    // Without a current App only the handle is dropped; a null handle is accepted.
    if (texture && engine::App::TryCurrent())
        engine::render::MemoryPictures::Remove(texture->Name());
    texture.reset();
}

}  // namespace Orvanta::CrossPromo
