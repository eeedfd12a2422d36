#pragma once

#include <cstddef>
#include <vector>

#include "data/order/IOrderTaskInfo.h"

namespace Orvanta::Core::DataManager {

// A set of tasks by task equality, with a stable order that breaks ties between equal priorities: tasks in
// the order they were added, except that a removal frees its position for later additions, the most recently
// freed position first, and a set that becomes empty starts again from the front.
class TaskSet {
  public:
    // The held task equal to the probe, or null.
    OrderTaskInfoPtr Find(const IOrderTaskInfo& probe) const;
    // False, changing nothing, when an equal task is held.
    bool Add(OrderTaskInfoPtr task);
    // Removes the held task equal to the given one; false when there is none.
    bool Remove(const IOrderTaskInfo& task);

    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }
    // The tasks in the set's order.
    std::vector<OrderTaskInfoPtr> Items() const;

  private:
    std::vector<OrderTaskInfoPtr> _slots;  // null where a task was removed
    std::vector<std::size_t> _freeSlots;   // the most recently freed last
    std::size_t _count = 0;
};

}  // namespace Orvanta::Core::DataManager
