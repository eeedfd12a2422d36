#pragma once

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

class App;

namespace detail {

class TweenCore;

// The tweens of one App (its Local state). Tweens made during a frame start playing at the next frame's
// Update systems phase; every top-level tween then advances by the frame's scaled or unscaled time. Tweens
// that end, or join a sequence, leave the list. Updating reuses the lists' storage, so a frame without new
// tweens allocates nothing.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current App's manager.
    static TweenManager& Current();

    void Add(std::shared_ptr<TweenCore> core);
    // Kills (or completes) every top-level tween with this target; returns how many.
    int KillTarget(const void* target, bool complete);
    // Top-level tweens that have not ended.
    int ActiveCount() const;

    Ease defaultEase = Ease::OutQuad;

  private:
    void Update();

    App& _app;
    HandlerId _subscription;
    std::vector<std::shared_ptr<TweenCore>> _active;
    std::vector<std::shared_ptr<TweenCore>> _pending;  // made since the last update
};

}  // namespace detail
}  // namespace engine
