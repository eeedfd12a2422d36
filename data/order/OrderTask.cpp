#include "data/order/OrderTask.h"

#include <vector>

#include "core/tools/MainTimer.h"
#include "engine/errors/Errors.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager {

using Orvanta::Core::Tools::MainTimer;

namespace {

// The queue's handlers on tasks and on the timer are keyed by the queue, so they come off in one call.
engine::HandlerKey KeyOf(const OrderTask* queue) {
    return engine::HandlerKey(static_cast<const void*>(queue));
}

// True when an equal task in the set has absorbed the task.
bool Absorbed(const TaskSet& set, IOrderTaskInfo& task) {
    OrderTaskInfoPtr held = set.Find(task);
    return held && held->Merge(task);
}

constexpr float kTickSeconds = 0.25f;

}  // namespace

OrderTask::OrderTask()
    : _tasksLeft{MAX_TASK_COUNT_FILES, MAX_TASK_COUNT_SERVER, MAX_TASK_COUNT_FILES, MAX_TASK_COUNT_FILES,
                 MAX_TASK_COUNT_SERVER} {}

OrderTask::~OrderTask() {
    for (const TaskSet& active : _activeTasks)
        for (const OrderTaskInfoPtr& task : active.Items()) {
            task->OnEnded().Remove(KeyOf(this));
            task->OnRequestRestart().Remove(KeyOf(this));
        }
    // The timer's state may already be gone when the App ends with the queue.
    engine::App* app = engine::App::TryCurrent();
    if (_ticking && app && !app->IsShuttingDown())
        StopTicking();
}

std::size_t OrderTask::IndexOf(OrderTaskProvider provider) const {
    auto index = static_cast<std::size_t>(provider);
    if (index >= kProviderCount)
        throw engine::ArgumentError("_provider: no such order task provider " + std::to_string(index));
    return index;
}

OrderTaskCallback OrderTask::OrderCallback() {
    return [queue = weak_from_this()](OrderTaskProvider provider, OrderTaskInfoPtr task) {
        if (std::shared_ptr<OrderTask> held = queue.lock())
            held->OrderTaskInfo(provider, std::move(task));
    };
}

void OrderTask::OrderTaskInfo(OrderTaskProvider provider, OrderTaskInfoPtr task) {
    if (!task)
        throw engine::ArgumentError("task: no task to order");
    std::size_t index = IndexOf(provider);
    if (Absorbed(_orderTasks[index], *task) || Absorbed(_activeTasks[index], *task))
        return;
    // An equal parked task takes the request and is queued at once.
    if (OrderTaskInfoPtr parked = _tickingTasks.Find(*task); parked && parked->Merge(*task)) {
        _tickingTasks.Remove(*parked);
        task = parked;
    }
    _orderTasks[index].Add(std::move(task));
    ProcessTask(provider);
}

void OrderTask::ProcessTask(OrderTaskProvider provider) {
    std::size_t index = IndexOf(provider);
    if (_tasksLeft[index] == 0 || _orderTasks[index].Empty())
        return;
    OrderTaskInfoPtr candidate;
    for (const OrderTaskInfoPtr& task : _orderTasks[index].Items())
        if (!_activeTasks[index].Find(*task) && (!candidate || task->Priority() > candidate->Priority()))
            candidate = task;
    if (!candidate)
        return;
    // A busy path holds the provider back, even for lower-priority tasks on free paths.
    for (const OrderTaskInfoPtr& active : _activeTasks[index].Items())
        if (active->Path() == candidate->Path())
            return;
    _orderTasks[index].Remove(*candidate);
    _activeTasks[index].Add(candidate);
    --_tasksLeft[index];
    candidate->OnEnded().Add(KeyOf(this), [this](IOrderTaskInfo& task) { OnTaskEnded(task); });
    candidate->OnRequestRestart().Add(KeyOf(this),
                                      [this](IOrderTaskInfo& task) { OnTaskRequestRestart(task); });
    candidate->Start();
}

void OrderTask::ReleaseTask(IOrderTaskInfo& task) {
    task.OnEnded().Remove(KeyOf(this));
    task.OnRequestRestart().Remove(KeyOf(this));
    std::size_t index = IndexOf(task.Provider());
    if (_activeTasks[index].Remove(task))
        ++_tasksLeft[index];
}

void OrderTask::OnTaskEnded(IOrderTaskInfo& task) {
    OrderTaskInfoPtr keep = task.shared_from_this();
    ReleaseTask(task);
    ProcessTask(task.Provider());
}

// Every restart waits for a tick, even with nothing left to wait, so that a load whose provider answers at
// once cannot restart within its own notice over and over.
void OrderTask::OnTaskRequestRestart(IOrderTaskInfo& task) {
    OrderTaskInfoPtr keep = task.shared_from_this();
    ReleaseTask(task);
    AddTickingTask(keep);
    ProcessTask(task.Provider());
}

void OrderTask::AddTickingTask(OrderTaskInfoPtr task) {
    std::size_t index = IndexOf(task->Provider());
    if (Absorbed(_orderTasks[index], *task) || Absorbed(_tickingTasks, *task) ||
        Absorbed(_activeTasks[index], *task))
        return;
    if (!_ticking) {
        MainTimer::EveryRealtimeQuoterSecondTime().Add(KeyOf(this), [this] { QuarterSecondTick(); });
        _ticking = true;
    }
    _tickingTasks.Add(std::move(task));
}

void OrderTask::QuarterSecondTick() {
    std::vector<OrderTaskInfoPtr> parked = _tickingTasks.Items();
    std::vector<OrderTaskInfoPtr> due;
    for (const OrderTaskInfoPtr& task : parked) {
        task->OnTick(kTickSeconds);
        if (task->GetCurrentDelay() <= 0)
            due.push_back(task);
    }
    if (due.size() == parked.size())
        StopTicking();
    for (const OrderTaskInfoPtr& task : due) {
        // A callback of an earlier task may have cancelled this one meanwhile.
        if (_tickingTasks.Find(*task) != task)
            continue;
        _tickingTasks.Remove(*task);
        OrderTaskInfo(task->Provider(), task);
    }
}

void OrderTask::StopTicking() {
    MainTimer::EveryRealtimeQuoterSecondTime().Remove(KeyOf(this));
    _ticking = false;
}

void OrderTask::Cancel(const IOrderTaskInfo& probe) {
    std::size_t index = IndexOf(probe.Provider());
    if (OrderTaskInfoPtr waiting = _orderTasks[index].Find(probe)) {
        _orderTasks[index].Remove(*waiting);
        waiting->CallCancel();
    } else if (OrderTaskInfoPtr active = _activeTasks[index].Find(probe)) {
        active->CallCancel();
        OnTaskEnded(*active);
    } else if (OrderTaskInfoPtr parked = _tickingTasks.Find(probe)) {
        _tickingTasks.Remove(*parked);
        parked->CallCancel();
        ProcessTask(probe.Provider());
    }
}

}  // namespace Orvanta::Core::DataManager
