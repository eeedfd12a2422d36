#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "sdks/common/Timing.h"

namespace sdks {

// One answer of a stand-in to a call: when it arrives and, when the call fails, how.
template <class Failure = std::string>
struct Answer {
    Timing timing = Timing::NextFrame();
    std::optional<Failure> failure;

    bool Failed() const { return failure.has_value(); }
};

// How a stand-in answers one kind of call. A standing answer holds for every call; answers queued with
// SucceedOnce and FailOnce go first, one per call, in the order they were queued. Main thread only.
template <class Failure = std::string>
class AnswerScript {
  public:
    explicit AnswerScript(Timing timing = Timing::NextFrame()) : _standing{timing, std::nullopt} {}

    void Succeed(Timing timing = Timing::NextFrame()) { _standing = {timing, std::nullopt}; }
    void Fail(Failure failure, Timing timing = Timing::NextFrame()) {
        _standing = {timing, std::move(failure)};
    }
    void SucceedOnce(Timing timing = Timing::NextFrame()) { _queued.push_back({timing, std::nullopt}); }
    void FailOnce(Failure failure, Timing timing = Timing::NextFrame()) {
        _queued.push_back({timing, std::move(failure)});
    }

    // The answer to a call that is being made now.
    Answer<Failure> Next() {
        ++_calls;
        if (_queued.empty())
            return _standing;
        Answer<Failure> next = std::move(_queued.front());
        _queued.pop_front();
        return next;
    }

    // How many calls were answered.
    int Calls() const { return _calls; }

  private:
    Answer<Failure> _standing;
    std::deque<Answer<Failure>> _queued;
    int _calls = 0;
};

}  // namespace sdks
