/*
 * Serves keyed textures from a per-App cache and decodes the missing ones. A load looks in the
 * cache first, then among the decodes in flight, and only then starts a decode, which takes a
 * place at the gate, decodes on a worker and stores pixels and texture back on the main thread.
 * The state has no locks: the worker touches nothing but the bytes and its own result. A use count
 * decides when an entry goes, so a load or an incrementing lookup needs an unload to match it.
 */
#include "services/textures/TexturesManager.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_map>

#include <SDL.h>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/render/ImageFiles.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Client::Managers {

namespace {

using engine::render::FilterMode;
using engine::render::MemoryPictures;
using engine::render::SurfacePtr;
using TexturePtr = TexturesManager::TexturePtr;

struct ImageTexture {
    // Uses held by callers, not copies of the pointer: a holder that did not raise it keeps the
    // texture object alive, but not the cache entry or its pixels.
    int Count = 0;
    TexturePtr Texture;
};

// A counting gate on the main thread: places are handed to waiters in the order they came.
class DecodeGate {
  public:
    engine::Task<> EnterAsync(engine::CancellationToken token) {
        token.ThrowIfCancellationRequested();
        if (_free > 0) {
            --_free;
            co_return;
        }
        // Copies of the source share one state, so the copy in the queue and the one in the cancel
        // handler settle this same wait.
        engine::TaskCompletionSource<> place;
        _waiters.push_back(place);
        // Held in the coroutine until the wait ends. A cancelled wait is settled at once but stays
        // in the queue until Leave pops it.
        engine::CancellationRegistration cancel =
            token.Register([place]() mutable { place.TrySetCanceled(); });
        co_await place.GetTask();
    }

    // Hands the place over without passing through _free, so a newcomer cannot slip in ahead of
    // the queue. A cancelled waiter refuses the result and is skipped: with A cancelled and B
    // waiting, both are popped, B gets the place and _free stays 0.
    void Leave() {
        while (!_waiters.empty()) {
            engine::TaskCompletionSource<> next = _waiters.front();
            _waiters.pop_front();
            if (next.TrySetResult())
                return;  // the place goes straight to the next waiter
        }
        ++_free;
    }

    int Waiting() const {
        // Cancelled waiters may still be in the queue, so its size alone would count too many.
        return static_cast<int>(std::count_if(_waiters.begin(), _waiters.end(),
                                              [](const auto& waiter) { return !waiter.IsCompleted(); }));
    }

  private:
    int _free = TexturesManager::MAX_PARALLEL_DECODES;
    std::deque<engine::TaskCompletionSource<>> _waiters;
};

// A decode in flight; `ended` is set when it ends and tells one decode of a key from another.
struct InFlight {
    engine::Task<TexturePtr> load;
    std::shared_ptr<bool> ended;
};

struct State {
    std::unordered_map<std::string, ImageTexture> cache;
    std::unordered_map<std::string, InFlight> inFlight;
    DecodeGate gate;
};

State& Textures() {
    return engine::App::Current().Local<State>();
}

struct Decoded {
    SurfacePtr pixels;
    std::string error;
};

engine::Task<TexturePtr> DecodeAndKeepAsync(std::string key, std::shared_ptr<const engine::io::Bytes> data,
                                            FilterMode filterMode, engine::CancellationToken token,
                                            std::function<bool()> superseded) {
    co_await Textures().gate.EnterAsync(token);
    // Made only after the place is won, so a cancelled wait gives nothing back; from here on,
    // every way out returns the place.
    struct Leave {
        ~Leave() {
            // The gate lives in the App's state, which cannot be reached when no App is current.
            if (engine::App::TryCurrent())
                Textures().gate.Leave();
        }
    } leave;
    // The token may have been cancelled after the place was granted, when the wait could no longer
    // be cancelled.
    token.ThrowIfCancellationRequested();
    if (!data || data->empty())
        co_return nullptr;
    // Named before it is awaited: a capturing closure inside an awaited expression is destroyed twice by this
    // compiler.
    engine::Task<std::shared_ptr<Decoded>> decoding = engine::RunOnWorker([data] {
        // The closure's share of `data` keeps the bytes alive on the worker. The error text
        // travels back with the result and is logged on the main thread.
        auto result = std::make_shared<Decoded>();
        result->pixels = engine::render::ImageFiles::Decode(*data, result->error);
        return result;
    });
    std::shared_ptr<Decoded> decoded = co_await decoding;
    token.ThrowIfCancellationRequested();
    if (!decoded->pixels) {
        engine::Log::Error("[TexturesManager] The picture " + key + " cannot be decoded: " + decoded->error);
        co_return nullptr;
    }
    // The size is read before the pixels are moved into MemoryPictures below.
    auto texture = std::make_shared<engine::ui::Texture>(key, decoded->pixels->w, decoded->pixels->h);
    // A stopped decode that another decode of the key has replaced keeps its result to itself, so the
    // newer picture stays the key's whichever ends first.
    if (superseded())
        co_return texture;
    MemoryPictures::Put(key, std::move(decoded->pixels), filterMode);
    Textures().cache[key] = ImageTexture{1, texture};
    co_return texture;
}

// The decode shared by every request for the key; it forgets itself when it ends, unless it was stopped and
// another decode of the key has taken its place.
engine::Task<TexturePtr> SharedLoadAsync(std::string key, std::shared_ptr<const engine::io::Bytes> data,
                                         FilterMode filterMode, engine::CancellationToken token,
                                         std::shared_ptr<bool> ended) {
    // Runs on every way out, a null result, a cancellation or an exception included, so a key that
    // failed can be requested again.
    struct Forget {
        std::string key;
        std::shared_ptr<bool> ended;
        ~Forget() {
            *ended = true;
            if (!engine::App::TryCurrent())
                return;
            auto& inFlight = Textures().inFlight;
            auto found = inFlight.find(key);
            // A stopped decode must not erase its successor's entry: the two hold different
            // `ended` pointers under the same key.
            if (found != inFlight.end() && found->second.ended == ended)
                inFlight.erase(found);
        }
    } forget{key, ended};
    // Goes by the entry in flight if there is one, else by the cache. A stopped decode A sees B's
    // `ended` while B runs, and B's kept texture once B has finished. Stopped without a successor,
    // A finds neither and its texture is kept.
    auto superseded = [key, ended] {
        const State& state = Textures();
        auto found = state.inFlight.find(key);
        if (found != state.inFlight.end())
            return found->second.ended != ended;
        return state.cache.contains(key);
    };
    co_return co_await DecodeAndKeepAsync(key, std::move(data), filterMode, token, superseded);
}

}  // namespace

bool TexturesManager::ContainsTexture(const std::string& imageId) {
    return !imageId.empty() && Textures().cache.contains(imageId);
}

TexturePtr TexturesManager::GetTexture(const std::string& imageId, bool increment) {
    auto& cache = Textures().cache;
    auto found = cache.find(imageId);
    if (found == cache.end())
        return nullptr;
    if (increment)
        ++found->second.Count;
    return found->second.Texture;
}

int TexturesManager::UseCount(const std::string& imageId) {
    auto& cache = Textures().cache;
    auto found = cache.find(imageId);
    return found == cache.end() ? 0 : found->second.Count;
}

engine::Task<TexturePtr> TexturesManager::LoadTextureAsync(std::string key,
                                                           std::optional<engine::io::Bytes> data,
                                                           FilterMode filterMode,
                                                           engine::CancellationToken cancellationToken) {
    if (key.empty())
        throw engine::ArgumentError("[TexturesManager] Key must not be null or empty (Parameter 'key')");
    cancellationToken.ThrowIfCancellationRequested();
    if (TexturePtr kept = GetTexture(key, true))
        co_return kept;
    State& state = Textures();
    auto found = state.inFlight.find(key);
    const bool joined = found != state.inFlight.end();
    // Only the starter's bytes and filter mode count; a request that joins has its own ignored.
    if (!joined) {
        std::shared_ptr<const engine::io::Bytes> bytes;
        if (data)
            bytes = std::make_shared<const engine::io::Bytes>(std::move(*data));
        auto ended = std::make_shared<bool>(false);
        engine::Task<TexturePtr> load =
            SharedLoadAsync(key, std::move(bytes), filterMode, cancellationToken, ended);
        // Forget has already run by then, so an entry added now would stay behind and later
        // requests would join a finished decode.
        if (*ended)
            co_return co_await load;  // ended inside the call: nothing to share
        found = state.inFlight.emplace(key, InFlight{std::move(load), ended}).first;
    }
    // Copied out before the wait, because the entry is erased when the decode ends or is stopped.
    engine::Task<TexturePtr> shared = found->second.load;
    TexturePtr texture = co_await shared;
    // The decode kept the texture with one use, its starter's; each request that joined it holds it too.
    if (joined && texture) {
        // Looked up afresh after the wait: the texture may have been unloaded meanwhile, or belong
        // to a stopped decode that was not kept, and then there is no entry to count the use on.
        auto& cache = Textures().cache;
        auto kept = cache.find(key);
        if (kept != cache.end() && kept->second.Texture == texture)
            ++kept->second.Count;
    }
    co_return texture;
}

int TexturesManager::DecodesWaiting() {
    return Textures().gate.Waiting();
}

void TexturesManager::LoadTexture(std::string key, std::optional<engine::io::Bytes> data,
                                  std::function<void(TexturePtr)> onLoaded, FilterMode filterMode,
                                  engine::CancellationToken cancellationToken) {
    // The lambda captures nothing and takes everything as parameters, which live in the
    // coroutine's frame; captures would die with the temporary lambda while the load still waits.
    [](std::string key, std::optional<engine::io::Bytes> data, std::function<void(TexturePtr)> onLoaded,
       FilterMode filterMode, engine::CancellationToken token) -> engine::Task<> {
        TexturePtr texture;
        try {
            texture = co_await LoadTextureAsync(std::move(key), std::move(data), filterMode, token);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "[TexturesManager] ");
        }
        if (onLoaded)
            onLoaded(texture);
    }(std::move(key), std::move(data), std::move(onLoaded), filterMode, std::move(cancellationToken))
                                                                      .Forget();
}

void TexturesManager::StopLoadingTexture(const std::string& key, std::function<void(TexturePtr)> callback) {
    if (key.empty())
        return;
    // Requests already waiting hold their own copy of the task and still get its result. The
    // stopped decode also keeps its place at the gate, so its successor may have to queue.
    Textures().inFlight.erase(key);
    if (callback)
        callback(nullptr);
}

void TexturesManager::UnloadTexture(const std::string& key, bool force) {
    auto& cache = Textures().cache;
    auto found = cache.find(key);
    if (found == cache.end())
        return;
    // The count drops first: from 2 to 1 the entry stays, from 1 to 0 it goes. With force it goes
    // at any count.
    if (--found->second.Count > 0 && !force)
        return;
    cache.erase(found);
    MemoryPictures::Remove(key);
}

}  // namespace Client::Managers
