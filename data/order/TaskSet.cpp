#include "data/order/TaskSet.h"

#include <utility>

namespace Orvanta::Core::DataManager {

OrderTaskInfoPtr TaskSet::Find(const IOrderTaskInfo& probe) const {
    for (const OrderTaskInfoPtr& task : _slots)
        if (task && task->Equals(probe))
            return task;
    return nullptr;
}

bool TaskSet::Add(OrderTaskInfoPtr task) {
    if (Find(*task))
        return false;
    if (_freeSlots.empty()) {
        _slots.push_back(std::move(task));
    } else {
        _slots[_freeSlots.back()] = std::move(task);
        _freeSlots.pop_back();
    }
    ++_count;
    return true;
}

bool TaskSet::Remove(const IOrderTaskInfo& task) {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot] && _slots[slot]->Equals(task)) {
            _slots[slot].reset();
            _freeSlots.push_back(slot);
            if (--_count == 0) {
                _slots.clear();
                _freeSlots.clear();
            }
            return true;
        }
    }
    return false;
}

std::vector<OrderTaskInfoPtr> TaskSet::Items() const {
    std::vector<OrderTaskInfoPtr> items;
    items.reserve(_count);
    for (const OrderTaskInfoPtr& task : _slots)
        if (task)
            items.push_back(task);
    return items;
}

}  // namespace Orvanta::Core::DataManager
