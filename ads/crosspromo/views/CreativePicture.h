#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/crypto/Bytes.h"
#include "engine/ui/Sprite.h"

namespace Orvanta::CrossPromo {

// A creative's picture decoded into the renderer's memory pictures under its own name; null when the bytes
// are no PNG or JPEG. ReleaseCreativePicture forgets it.
std::shared_ptr<engine::ui::Texture> DecodeCreativePicture(const std::optional<engine::Bytes>& bytes,
                                                           const std::string& name);
void ReleaseCreativePicture(std::shared_ptr<engine::ui::Texture>& texture);

}  // namespace Orvanta::CrossPromo
