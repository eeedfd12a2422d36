#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/order/FakeOrderTaskInfo.h"
#include "data/order/IOrderTaskInfo.h"
#include "data/order/OrderTaskBuilder.h"
#include "data/order/OrderTaskBuilderProtobuf.h"
#include "data/order/OrderTaskProvider.h"
#include "data/order/TaskSet.h"

namespace Orvanta::Core::DataManager {

// The queue every ordered load and save runs through. Per provider it runs a fixed number of tasks at a time,
// highest priority first (ties in the order the tasks were queued), never two on one path, and folds a load
// into an equal one it already holds. A load that asks to run again is parked until its restart delay has
// been counted down on MainTimer's real-time quarter-second event, and then queued again. Results reach
// callers only through the tasks' callbacks. Main thread only; owned by a shared_ptr (DM holds it).
class OrderTask : public std::enable_shared_from_this<OrderTask> {
  public:
    // Slots of Files, Resources and StreamingAssets.
    static constexpr std::uint8_t MAX_TASK_COUNT_FILES = 2;
    // Slots of Server and ServersAll.
    static constexpr std::uint8_t MAX_TASK_COUNT_SERVER = 3;

    OrderTask();
    ~OrderTask();
    OrderTask(const OrderTask&) = delete;
    OrderTask& operator=(const OrderTask&) = delete;

    // A builder whose BuildAndOrder orders its task here. Nothing is queued until then.
    template <class T>
    OrderTaskBuilder<T> GetOrderTaskBuilder(OrderTaskProvider provider, OrderTaskResultDataType dataType,
                                            std::string path, std::int32_t priority = 0) {
        return OrderTaskBuilder<T>(OrderCallback(), provider, dataType, std::move(path), priority);
    }
    template <Provider::ProtobufMessage T>
    OrderTaskBuilderProtobuf<T> GetOrderTaskBuilderProtobuf(OrderTaskProvider provider,
                                                            Provider::MessageParser<T> parser,
                                                            std::string path, std::int32_t priority = 0) {
        return OrderTaskBuilderProtobuf<T>(OrderCallback(), parser, provider, std::move(path), priority);
    }

    // Cancels the load of result type T on that provider and path, if one is held: its callbacks get the
    // empty result now. Saves cannot be cancelled.
    template <class T>
    void CancelTask(OrderTaskProvider provider, const std::string& path) {
        Cancel(FakeOrderTaskInfo<T>(provider, path));
    }

    // The ordering entry: the builders call it with the task they built. An equal task already held absorbs
    // the new one; otherwise it waits for a free slot.
    void OrderTaskInfo(OrderTaskProvider provider, OrderTaskInfoPtr task);

  private:
    std::size_t IndexOf(OrderTaskProvider provider) const;
    // The ordering entry for builders; it holds the queue weakly, so a task built after the queue is gone is
    // dropped.
    OrderTaskCallback OrderCallback();
    // Starts at most one waiting task of the provider.
    void ProcessTask(OrderTaskProvider provider);
    void ReleaseTask(IOrderTaskInfo& task);
    void OnTaskEnded(IOrderTaskInfo& task);
    void OnTaskRequestRestart(IOrderTaskInfo& task);
    void AddTickingTask(OrderTaskInfoPtr task);
    void QuarterSecondTick();
    void Cancel(const IOrderTaskInfo& probe);
    void StopTicking();

    static constexpr std::size_t kProviderCount = 5;

    TaskSet _tickingTasks;
    std::array<TaskSet, kProviderCount> _orderTasks;
    std::array<TaskSet, kProviderCount> _activeTasks;
    std::array<std::uint8_t, kProviderCount> _tasksLeft;
    bool _ticking = false;
};

}  // namespace Orvanta::Core::DataManager
