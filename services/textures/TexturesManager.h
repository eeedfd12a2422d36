#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/render/MemoryPictures.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"

namespace Client::Managers {

// Turns encoded pictures (PNG or JPEG bytes) into textures and keeps them by key with a use count. A texture
// is an engine::ui::Texture of the picture's own size named by its key; its pixels are kept under that name
// for the renderer (engine::render::MemoryPictures). Requests for a key being decoded share that one decode,
// each holding one use of its texture; at most two decodes run at a time, the others wait their turn in
// order. Decoding runs on a worker thread, everything else on the main thread. Static; the state belongs to
// the current App.
class TexturesManager {
  public:
    using TexturePtr = std::shared_ptr<engine::ui::Texture>;

    static constexpr int MAX_PARALLEL_DECODES = 2;

    // Whether a texture is kept under the key; false for an empty key.
    static bool ContainsTexture(const std::string& imageId);
    // The key's texture, or null; increment adds one to its use count.
    static TexturePtr GetTexture(const std::string& imageId, bool increment);
    // The key's use count; 0 when nothing is kept under it.
    static int UseCount(const std::string& imageId);

    // The key's texture: a kept one with its use count raised, else the one decoded from the bytes, kept
    // with one use for each request that shared the decode. Null when the bytes are absent, empty or no
    // picture (logged, nothing kept). With an empty key the task fails at once with engine::ArgumentError; a
    // cancelled token cancels it.
    static engine::Task<TexturePtr> LoadTextureAsync(std::string key, std::optional<engine::io::Bytes> data,
                                                     engine::render::FilterMode filterMode,
                                                     engine::CancellationToken cancellationToken = {});
    // How many decodes wait for a place at the gate.
    static int DecodesWaiting();
    // LoadTextureAsync without waiting; onLoaded gets its result (null too when it fails, which is logged).
    static void LoadTexture(std::string key, std::optional<engine::io::Bytes> data,
                            std::function<void(TexturePtr)> onLoaded, engine::render::FilterMode filterMode,
                            engine::CancellationToken cancellationToken = {});
    // Forgets the key's decode in flight, which goes on, so that the next request starts a new one; then
    // calls the callback, when given, with null. An empty key is ignored.
    static void StopLoadingTexture(const std::string& key, std::function<void(TexturePtr)> callback = {});
    // Lowers the key's use count; at 0, or at once with force, the texture and its pixels are dropped. A key
    // without a texture is ignored.
    static void UnloadTexture(const std::string& key, bool force);
};

}  // namespace Client::Managers
