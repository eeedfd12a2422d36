#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace sdks {

// When a stand-in's answer to an asynchronous call arrives.
class Timing {
  public:
    enum class Kind { AtOnce, AfterFrames, OtherThread };

    // Inside the call that asks.
    static Timing AtOnce() { return Timing(Kind::AtOnce, 0); }
    // On the main thread, that many frames later (1 is the next frame; less than 1 counts as 1).
    static Timing AfterFrames(int frames) { return Timing(Kind::AfterFrames, frames < 1 ? 1 : frames); }
    static Timing NextFrame() { return AfterFrames(1); }
    // On a worker thread of the App, the way real SDKs answer from threads of their own.
    static Timing OtherThread() { return Timing(Kind::OtherThread, 0); }

    Kind GetKind() const { return _kind; }
    int Frames() const { return _frames; }

  private:
    Timing(Kind kind, int frames) : _kind(kind), _frames(frames) {}

    Kind _kind;
    int _frames;
};

// Runs the answer when the timing says. An answer from another thread runs on that thread: whoever receives
// it hands it to the main thread, as the game does with real SDK callbacks. Needs the current App (except
// for AtOnce); answers still waiting when the App ends are dropped.
void Deliver(Timing timing, std::function<void()> answer);

// A task that completes on the main thread when the timing says. With OtherThread it is completed from a
// worker thread, so the completion reaches the main thread through its queue at the next frame.
engine::Task<> Arrival(Timing timing);

}  // namespace sdks
