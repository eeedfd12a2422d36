/*
 * Keeps one audio backend per App and updates it in the early phase of each frame.
 */
#include "engine/audio/Audio.h"

#include <atomic>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/errors/Errors.h"
#include "engine/loop/App.h"

namespace engine {
namespace {

// The audio state of one App.
struct AudioSystem {
    AudioSystem() : app(App::Current()), backend(std::make_shared<SilentAudioBackend>()) {
        // The handler reads the backend member on every call, so a replacement is updated without
        // subscribing again.
        subscription = app.OnPhase(LoopPhase::EarlyUpdate).Add([this] {
            backend->Update(app.GetTime().unscaledDeltaTime);
        });
    }
    ~AudioSystem() { app.OnPhase(LoopPhase::EarlyUpdate).Remove(subscription); }
    // A copy would share the subscription id and remove the original's handler when destroyed.
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    App& app;
    std::shared_ptr<IAudioBackend> backend;
    HandlerId subscription = 0;
};

}  // namespace

IAudioBackend& Audio::Backend() {
    return *App::Current().Local<AudioSystem>().backend;
}

void Audio::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    if (!backend)
        throw ArgumentError("Audio::SetBackend needs a backend.");
    App::Current().Local<AudioSystem>().backend = std::move(backend);
}

int Audio::NewVoice() {
    // Ids start at 1. Relaxed order is enough, since only uniqueness matters.
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
