#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/order/OrderTaskProvider.h"
#include "engine/event/Event.h"

namespace Orvanta::Core::DataManager {

// The contract between the order queue and a task. The queue keeps tasks in sets by their equality: a load
// equals every load of the same result type, provider and path; any other task equals only itself.
class IOrderTaskInfo : public std::enable_shared_from_this<IOrderTaskInfo> {
  public:
    using TaskEvent = engine::Event<IOrderTaskInfo&>;

    virtual ~IOrderTaskInfo() = default;

    // Raised once the task has delivered its outcome.
    virtual TaskEvent& OnEnded() = 0;
    // Raised when a load asks to run again.
    virtual TaskEvent& OnRequestRestart() = 0;

    virtual OrderTaskProvider Provider() const = 0;
    // Higher runs first.
    virtual std::int32_t Priority() const = 0;
    virtual const std::string& Path() const = 0;

    // Begins the work and returns when it first has to wait; the outcome follows through one of the events,
    // inside this call when the provider completes at once.
    virtual void Start() = 0;
    // Folds a newer equal request into this task (a task of another kind is dropped). False when this task
    // cannot take it any more, because it has already delivered its final outcome; the newer request then
    // needs a task of its own.
    virtual bool Merge(IOrderTaskInfo& task) = 0;
    // Delivers the cancel outcome to the callbacks and forgets them.
    virtual void CallCancel() = 0;
    // The restart delay still to wait, in seconds.
    virtual float GetCurrentDelay() const = 0;
    // Counts the restart delay down.
    virtual void OnTick(float deltaTime) = 0;

    virtual bool Equals(const IOrderTaskInfo& other) const = 0;
};

using OrderTaskInfoPtr = std::shared_ptr<IOrderTaskInfo>;

}  // namespace Orvanta::Core::DataManager
