#pragma once

#include <cstdint>
#include <memory>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"

namespace Client::GameLifecycle::Data {

// The levels' fact pictures, loaded in the background and cached by level key.
class IFactImageService {
  public:
    using TexturePtr = std::shared_ptr<engine::ui::Texture>;

    virtual ~IFactImageService() = default;

    // Loads the picture of the level; OnFactImageLoaded brings it.
    virtual engine::Task<> GetFactImageAsync(std::int64_t key) = 0;
    virtual void CancelLoading() = 0;
    virtual void ClearFactImageCache(std::int64_t key) = 0;
    virtual engine::Event<TexturePtr>& OnFactImageLoaded() = 0;
};

}  // namespace Client::GameLifecycle::Data
