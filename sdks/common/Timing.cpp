/*
 * Turns a Timing into an actual moment of execution: inside the call, in a later pass of the App's
 * loop, or on one of its workers. Arrival builds on Deliver by using the completion of a task as
 * the answer.
 */
#include "sdks/common/Timing.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace sdks {

void Deliver(Timing timing, std::function<void()> answer) {
    switch (timing.GetKind()) {
        case Timing::Kind::AtOnce:
            answer();
            return;
        case Timing::Kind::AfterFrames:
            engine::App::Current().AddLoopItem(
                engine::LoopPhase::EarlyUpdate,
                [framesLeft = timing.Frames(), answer = std::move(answer)]() mutable {
                    // Counts down before testing, so 3 goes to 2, then 1, and the answer runs on
                    // the third pass. Returning true keeps the item in the loop; false removes it,
                    // so the answer runs once.
                    if (--framesLeft > 0)
                        return true;
                    answer();
                    return false;
                });
            return;
        case Timing::Kind::OtherThread:
            engine::App::Current().Workers().Enqueue(std::move(answer));
            return;
    }
}

engine::Task<> Arrival(Timing timing) {
    if (timing.GetKind() == Timing::Kind::AtOnce)
        return engine::Task<>::CompletedTask();
    engine::TaskCompletionSource<> arrived;
    // The copy held by the answer completes the same task that is returned below.
    Deliver(timing, [arrived]() mutable { arrived.TrySetResult(); });
    return arrived.GetTask();
}

}  // namespace sdks
