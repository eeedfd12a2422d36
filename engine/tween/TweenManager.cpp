/*
 * Drives the top-level tweens of one App from its Update phase. Add only queues a tween; the next
 * Update moves the queue into _active, advances each live entry and then drops those that were
 * killed or joined a sequence. KillTarget and ActiveCount look at both lists, so a tween that has
 * not had its first frame is found too.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/loop/App.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

TweenManager::TweenManager() : _app(App::Current()) {
    _subscription = _app.OnPhase(LoopPhase::Update).Add([this] { Update(); });
}

TweenManager::~TweenManager() {
    _app.OnPhase(LoopPhase::Update).Remove(_subscription);
}

TweenManager& TweenManager::Current() {
    return App::Current().Local<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    _pending.push_back(std::move(core));
}

void TweenManager::Update() {
    if (!_pending.empty()) {
        _active.insert(_active.end(), _pending.begin(), _pending.end());
        _pending.clear();
    }
    const TimeState& time = _app.GetTime();
    // Tweens made by callbacks during the pass go to _pending, so _active keeps its size until the pass ends.
    for (size_t i = 0; i < _active.size(); ++i) {
        TweenCore& core = *_active[i];
        // A callback of an earlier tween in this same pass may have killed this one or put it in a
        // sequence.
        if (core.IsKilled() || core.IsNested())
            continue;
        if (core.LinkLost()) {
            core.Kill();
            continue;
        }
        core.Advance(core.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Removal waits until the pass is over, so the indexes above stay valid.
    std::erase_if(
        _active, [](const std::shared_ptr<TweenCore>& core) { return core->IsKilled() || core->IsNested(); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    int killed = 0;
    auto killIn = [&](std::vector<std::shared_ptr<TweenCore>>& list) {
        // Indexes, not iterators: callbacks of the killed tweens may make new ones.
        for (size_t i = 0; i < list.size(); ++i) {
            // The copy keeps the tween alive and reachable even if a callback makes the list grow
            // and move its storage.
            std::shared_ptr<TweenCore> core = list[i];
            if (core->target != target || core->IsKilled() || core->IsNested())
                continue;
            if (complete)
                core->Complete();
            else
                core->Kill();
            ++killed;
        }
    };
    // The order matters: a tween with this target that a callback adds during the first pass lands
    // in _pending and is still caught by the second.
    killIn(_active);
    killIn(_pending);
    return killed;
}

int TweenManager::ActiveCount() const {
    auto alive = [](const std::shared_ptr<TweenCore>& core) {
        return !core->IsKilled() && !core->IsNested();
    };
    return static_cast<int>(std::count_if(_active.begin(), _active.end(), alive) +
                            std::count_if(_pending.begin(), _pending.end(), alive));
}

}  // namespace engine::detail
